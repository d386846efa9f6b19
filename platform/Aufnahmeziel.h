#pragma once
#include "platform/Zeichenziel.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// A drawing target that draws nothing and records every primitive, for tests: a surface of a
// fixed size in pixels and a fixed resolution. Text metrics are those of the real fonts at that
// resolution, so layouts that depend on TextWidth and TextHeight come out as on a real device.
class Aufnahmeziel : public Zeichenziel {
public:
    struct Eintrag {
        enum Art { Linie, Rechteck, Text, Bild, Vektorbild, Leeren } art = Linie;
        // In device pixels: Linie from geraet.topLeft() (start) to geraet.bottomRight() (end),
        // not normalised; Rechteck the normalised box; Text the box of the text (top-left, width
        // = advance, height = line height); Bild the target (a negative extent mirrors);
        // Vektorbild the target (one entry for the whole picture); Leeren the whole surface.
        QRectF geraet;
        // In the scale at the time of the call: a line or box from (x1, y1) to (x2, y2); a text
        // from its top-left (CurrentX, CurrentY) to its bottom-right corner; a picture from
        // (x, y) to (x + b, y + h) (a vector picture too); Leeren the scale's corners.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString text;          // Text
        QString schrift;       // Text: FontName
        double groesse = 0;    // Text: FontSize in points
        bool fett = false, kursiv = false;
        long farbe = 0;        // &HBBGGRR as given (Leeren: BackColor; Bild, Vektorbild: -1)
        int breite = 0;        // Linie, Rechteck: DrawWidth
        int stil = 0;          // Linie, Rechteck: DrawStyle
        bool gefuellt = false; // Rechteck
        QRectF quelle;         // Bild: source rectangle in the picture's pixels
        QSize bildGroesse;     // Bild: size of the picture
    };

    Aufnahmeziel(int breitePx, int hoehePx, double dpi);

    int pixelBreite() const override { return m_breite; }
    int pixelHoehe() const override { return m_hoehe; }
    double dpiX() const override { return m_dpi; }
    double dpiY() const override { return m_dpi; }

    const QList<Eintrag>& eintraege() const { return m_eintraege; }
    // The entries of one kind, in drawing order.
    QList<Eintrag> eintraege(Eintrag::Art art) const;
    // The printed texts, in drawing order.
    QStringList texte() const;
    // The first text entry with exactly this text, or nullptr.
    const Eintrag* findeText(const QString& text) const;
    // Forgets the recording (the target's state stays).
    void leeren();

protected:
    void zeichneLinie(const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil) override;
    void zeichneRechteck(const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt) override;
    void zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe) override;
    void zeichneBild(const QRectF& ziel, const QImage& bild, const QRectF& quelle) override;
    void zeichneVektorbild(const QRectF& ziel, const ::Vektorbild& bild) override;
    void leere() override;

private:
    Eintrag neuerEintrag(Eintrag::Art art) const;

    int m_breite;
    int m_hoehe;
    double m_dpi;
    QList<Eintrag> m_eintraege;
};
