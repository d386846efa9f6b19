#include "platform/Druckerziel.h"

#include "platform/Drucker.h"
#include "platform/Vektorbild.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

Druckerziel::Druckerziel() = default;

Druckerziel::~Druckerziel()
{
    if (m_maler && m_maler->isActive())
        m_maler->end();
}

QPrinter& Druckerziel::anwendungsdrucker()
{
    if (!m_drucker) {
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_drucker->setResolution(Aufloesung);
    }
    return *m_drucker;
}

void Druckerziel::layoutLaden() const
{
    if (m_layoutGeladen)
        return;
    // The default printer's own page until the program sets one.
    QPrinter vorgabe(QPrinter::HighResolution);
    m_layout = vorgabe.pageLayout();
    m_vollseite = vorgabe.fullPage();
    m_layoutGeladen = true;
}

QPageLayout Druckerziel::seitenlayout() const
{
    layoutLaden();
    return m_layout;
}

void Druckerziel::setzeSeitenlayout(const QPageLayout& layout)
{
    layoutLaden();
    if (layout.isValid())
        m_layout = layout;
    if (!imAuftrag())
        skalaAusModus();
}

bool Druckerziel::vollseite() const
{
    layoutLaden();
    return m_vollseite;
}

void Druckerziel::setzeVollseite(bool an)
{
    layoutLaden();
    m_vollseite = an;
    if (!imAuftrag())
        skalaAusModus();
}

void Druckerziel::setzeA4Hochformat()
{
    setzeSeitenlayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    setzeVollseite(true);
}

QSizeF Druckerziel::seiteTwips() const
{
    const QSizeF mm = seitenlayout().fullRect(QPageLayout::Millimeter).size();
    return mm * (1440.0 / 25.4);
}

bool Druckerziel::imAuftrag() const
{
    return m_maler && m_maler->isActive();
}

bool Druckerziel::beginne(QPrinter& geraet)
{
    if (imAuftrag())
        return false;
    geraet.setResolution(Aufloesung);
    geraet.setFullPage(vollseite());
    // A device with printable margins refuses a layout with none: then size and orientation.
    const QPageLayout layout = seitenlayout();
    if (!geraet.setPageLayout(layout)) {
        geraet.setPageSize(layout.pageSize());
        geraet.setPageOrientation(layout.orientation());
    }
    m_maler = std::make_unique<QPainter>();
    if (!m_maler->begin(&geraet)) {
        m_maler.reset();
        return false;
    }
    m_geraet = &geraet;
    skalaAusModus();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
    return true;
}

bool Druckerziel::beginneAuftrag()
{
    QPrinter& p = anwendungsdrucker();
    const QString name = Drucker::DeviceName();
    // An empty name would switch Qt to PDF output: only a printer the system lists is taken.
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        p.setPrinterName(name);
    // Qt writes a PDF file when the system lists no printer, and keeps its printer when it refuses
    // the name: neither is the printer chosen, so nothing is printed.
    if (p.outputFormat() != QPrinter::NativeFormat || (!name.isEmpty() && p.printerName() != name))
        return false;
    return beginne(p);
}

bool Druckerziel::beginnePdfAuftrag(const QString& datei)
{
    if (imAuftrag() || datei.isEmpty())
        return false;
    m_pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pdf->setOutputFormat(QPrinter::PdfFormat);
    m_pdf->setOutputFileName(datei);
    if (beginne(*m_pdf))
        return true;
    m_pdf.reset();
    return false;
}

bool Druckerziel::NewPage()
{
    if (!imAuftrag() || !m_geraet->newPage())
        return false;
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
    return true;
}

void Druckerziel::EndDoc()
{
    if (m_maler) {
        if (m_maler->isActive())
            m_maler->end();
        m_maler.reset();
    }
    m_geraet = nullptr;
    m_pdf.reset();
    skalaAusModus();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

QSizeF Druckerziel::seiteMm() const
{
    const QPageLayout l = seitenlayout();
    return (vollseite() ? l.fullRect(QPageLayout::Millimeter) : l.paintRect(QPageLayout::Millimeter)).size();
}

int Druckerziel::pixelBreite() const
{
    if (m_geraet && imAuftrag())
        return m_geraet->width();
    return int(std::lround(seiteMm().width() / 25.4 * Aufloesung));
}

int Druckerziel::pixelHoehe() const
{
    if (m_geraet && imAuftrag())
        return m_geraet->height();
    return int(std::lround(seiteMm().height() / 25.4 * Aufloesung));
}

void Druckerziel::zeichneLinie(const QPointF& a, const QPointF& b, const QColor& farbe, int breite, int stil)
{
    if (imAuftrag())
        maleLinie(*m_maler, a, b, farbe, breite, stil);
}

void Druckerziel::zeichneRechteck(const QRectF& r, const QColor& farbe, int breite, int stil, bool gefuellt)
{
    if (imAuftrag())
        maleRechteck(*m_maler, r, farbe, breite, stil, gefuellt);
}

void Druckerziel::zeichneText(const QPointF& obenLinks, const QString& text, const QFont& schrift, const QColor& farbe)
{
    if (imAuftrag())
        maleText(*m_maler, obenLinks, text, schrift, farbe);
}

void Druckerziel::zeichneBild(const QRectF& ziel, const QImage& bild, const QRectF& quelle)
{
    if (imAuftrag())
        maleBild(*m_maler, ziel, bild, quelle);
}

// Vectors straight onto the page: crisp at the printer's resolution, vectors in a PDF.
void Druckerziel::zeichneVektorbild(const QRectF& ziel, const Vektorbild& bild)
{
    if (imAuftrag())
        bild.male(*m_maler, ziel);
}

void Druckerziel::leere()
{
    // A printed page cannot be cleared; the old printer object ignored Cls as well.
}

namespace Drucker {
Druckerziel& Printer()
{
    static Druckerziel* ziel = new Druckerziel;   // lives to the end of the run
    return *ziel;
}
}
