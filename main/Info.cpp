/*
 * Builds the about box in twips and closes it through Entladen on OK, on the title strip's cancel
 * picture, on Return or when the window closes. The constructor only lays out widgets. Form_Load
 * then places the box against the main window, gives the buttons the main window's pictures and
 * sets the texts. paintEvent draws the background, frame and bee beneath the translucent text
 * labels.
 */
#include "main/Info.h"

#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/Version.h"
#include "main/texts/Texte.h"
#include "platform/Bildfeld.h"
#include "platform/Bildknopf.h"
#include "platform/Naht.h"
#include "platform/Steuer.h"
#include "platform/Titelleiste.h"
#include "platform/Zierbild.h"
#include "platform/Zahlen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr double kBreite = 6900;  // client area in twips
constexpr double kHoehe = 3015;
constexpr double kStreifen = 375; // title strip

// Makes a label placed in twips, with its text at the top left, through which the painted
// background shows.
QLabel* text(QWidget* eltern, double l, double o, double b, double h)
{
    auto* lab = new QLabel(eltern);
    Steuer::setzeGeometrie(lab, l, o, b, h);
    lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lab->setAttribute(Qt::WA_TranslucentBackground);
    return lab;
}
}

QString InfoVersionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(ALARIX_VERSION_MAJOR).arg(ALARIX_VERSION_MINOR).arg(ALARIX_VERSION_PATCH);
}

Info::Info()
    : QWidget(HG::Zeiger(), Qt::Window)
{
    setProperty("alarixFenster", true);
    setObjectName(QStringLiteral("Info"));
    // Closing does not make Qt delete the widget.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    Steuer::setzeBreite(this, kBreite);
    Steuer::setzeHoehe(this, kHoehe);
    // Fixed at the size the twips give, so the user cannot resize the box.
    setFixedSize(size());
    // The title strip is 375 twips high; its picture, label and buttons are copied into fields so
    // the rest of the class names them directly.
    pic_top = new Titelleiste(this, Zahlen::twipsZuPixel(kStreifen, Steuer::dpi()));
    img_Top = pic_top->img_Top;
    lab_Top = pic_top->lab_Top;
    pic_Cancel = pic_top->pic_Cancel;
    pic_Ende = pic_top->pic_Ende;
    // Wrapped, and reaching up towards the title strip: the French description line is wider
    // than the box and takes a fourth line.
    lab_Erklärung = text(this, 1500, 480, 5200, 1080);
    lab_Erklärung->setWordWrap(true);
    lab_Version = text(this, 1500, 1560, 5200, 255);
    lab_Copy = text(this, 1500, 1860, 3300, 900);  // ends left of the OK button
    pic_OK = new QLabel(this);
    // OK sits 240 twips from the right edge and 180 from the bottom: with 6900 by 3015 its label
    // starts at 4845, 2460.
    Steuer::setzeGeometrie(pic_OK, kBreite - 1815 - 240, kHoehe - 375 - 180, 1815, 375);
    bef_OK = new Bildknopf(this, pic_OK);
    bef_OK->setGeometry(pic_OK->geometry());
    connect(bef_OK, &Bildknopf::geklickt, this, &Info::bef_OK_Click);
    connect(pic_Cancel, &Bildknopf::geklickt, this, &Info::pic_Cancel_Click);
}

Info::~Info() = default;

void Info::Form_Load()
{
    if (Naht::ersetzt("Info.Form_Load"))
        return;
    if (HG* hg = HG::Zeiger())
        move(hg->x() + Zahlen::twipsZuPixel(1800, Steuer::dpi()), hg->y() + Zahlen::twipsZuPixel(2200, Steuer::dpi()));
    pic_top->ordne(Zahlen::twipsZuPixel(350, Steuer::dpi()));
    if (HG* hg = HG::Zeiger()) {
        if (hg->pic_CancelDown && hg->pic_CancelUp)
            pic_Cancel->setzeFlaechen(hg->pic_CancelDown->pixmap(), hg->pic_CancelUp->pixmap(), true);
        if (hg->pic_ButtonK && hg->pic_ButtonD)
            bef_OK->setzeFlaechen(hg->pic_ButtonK->pixmap(), hg->pic_ButtonD->pixmap(), true);
    }
    lab_Top->setText(Texte::sProgrammInfo);
    setWindowTitle(Texte::sProgrammInfo);
    bef_OK->setText(QStringLiteral("OK"));
    lab_Erklärung->setText(Texte::sMerkmalsuntersuchungBeiHonigbienen + u'\n' + Texte::sInfoZeile1 + u'\n'
                           + Texte::sInfoZeile2 + u'\n');
    lab_Version->setText(InfoVersionText());
    lab_Copy->setText(QStringLiteral("Alarix für Linux\nAlarix for Linux\n© die Alarix-Entwickler"));
}

void Info::Form_KeyDown(int KeyCode, int Shift)
{
    // Code 13 runs OK and 112 the help, as codes from Bildfeld::tastenCode; Shift is not read.
    if (KeyCode == 13)
        bef_OK_Click();
    else if (KeyCode == 112)
        HilfeAnzeigen();
}

void Info::bef_OK_Click() { Entladen(); }

void Info::pic_Cancel_Click() { Entladen(); }

void Info::keyPressEvent(QKeyEvent* e)
{
    Form_KeyDown(Bildfeld::tastenCode(e), 0);
    // Every key is accepted, so none is passed on to the parent window.
    e->accept();
}

void Info::closeEvent(QCloseEvent* e)
{
    e->accept();
    Entladen();
}

// The frame of three grey lines and the decorative bee on a flower at the left.
void Info::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0xf4, 0xf1, 0xe6));
    const QColor grau[3] = {QColor(0x80, 0x80, 0x80), QColor(0xa0, 0xa0, 0xa0), QColor(0xc0, 0xc0, 0xc0)};
    for (int i = 0; i < 3; ++i) {
        g.setPen(grau[i]);
        // Each line sits one pixel further in; the -1 keeps the right and bottom lines inside
        // rect().
        g.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
    }
    BieneAufBlume(g, QPointF(48, 120), 70, QColor(0x90, 0x60, 0xd0), QPointF(62, 72), -20);
}
