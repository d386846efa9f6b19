#pragma once
#include "platform/Zeichenziel.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// The runtime's printer object as a drawing target. It draws on a QPrinter at 600 dpi, so line
// widths of 1, 2, 4 and 6 device pixels are what they were on a 600-dpi printer.
//  - It lives for the whole run and keeps its font, DrawWidth, scale and page layout between jobs.
//    Before the first job the page is the default printer's own.
//  - Outside a job its setters only store their values; drawing does nothing (TextWidth and
//    TextHeight still answer for the page at 600 dpi).
//  - A job is: begin (false when the device cannot be opened: nothing is drawn and the caller
//    goes on), NewPage as needed, EndDoc. Text is drawn as text, so a PDF carries it.
//  - The print job uses the one app-wide QPrinter, which takes Drucker::DeviceName() when the
//    system lists that printer; it is never switched to PDF. A PDF job uses a QPrinter of its own
//    with this object's page layout and 600 dpi.
class Druckerziel : public Zeichenziel {
public:
    static constexpr int Aufloesung = 600;

    Druckerziel();
    ~Druckerziel() override;

    // Page layout used by the next job (and by the page size below).
    QPageLayout seitenlayout() const;
    void setzeSeitenlayout(const QPageLayout& layout);
    // Device (0, 0) is the paper's corner when true, else the corner of the printable area.
    bool vollseite() const;
    void setzeVollseite(bool an);
    // A4 portrait, no margins, full page: what a record job sets first.
    void setzeA4Hochformat();
    // The full page in twips: its size in millimetres x 1440 / 25.4.
    QSizeF seiteTwips() const;

    // Jobs.
    bool beginneAuftrag();
    bool beginnePdfAuftrag(const QString& datei);
    bool imAuftrag() const;
    // Starts the next page; CurrentX and CurrentY go to the scale's top-left corner.
    bool NewPage();
    // Ends the job (sends the document to the printer or closes the PDF file).
    void EndDoc();

    int pixelBreite() const override;
    int pixelHoehe() const override;
    double dpiX() const override { return Aufloesung; }
    double dpiY() const override { return Aufloesung; }

protected:
    void zeichneLinie(const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil) override;
    void zeichneRechteck(const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt) override;
    void zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe) override;
    void zeichneBild(const QRectF& ziel, const QImage& bild, const QRectF& quelle) override;
    void zeichneVektorbild(const QRectF& ziel, const Vektorbild& bild) override;
    void leere() override;

private:
    bool beginne(QPrinter& geraet);
    void layoutLaden() const;
    // The drawable page (full or printable area) in millimetres.
    QSizeF seiteMm() const;
    QPrinter& anwendungsdrucker();

    mutable bool m_layoutGeladen = false;
    mutable QPageLayout m_layout;
    mutable bool m_vollseite = false;
    std::unique_ptr<QPrinter> m_drucker;      // the app-wide printer, made at its first use
    std::unique_ptr<QPrinter> m_pdf;          // the job-local PDF printer
    std::unique_ptr<QPainter> m_maler;
    QPrinter* m_geraet = nullptr;             // the device of the running job
};

namespace Drucker {
// The runtime printer object (made at its first use; its QPrinter only when a job or the
// default page is needed).
Druckerziel& Printer();
}
