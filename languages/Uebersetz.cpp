#include "languages/Uebersetz.h"

#include "languages/Protokolltexte.h"
#include "main/Ansicht.h"
#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildknopf.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Zahlen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

using namespace Texte;

namespace {
constexpr double kHoehe = 7770;
constexpr double kZeilen = 18;
constexpr double kTxtLinksBreite = 1700;
constexpr double kTxtRechtsBreite = 3380;
constexpr double kKnopfOben = 7300;
// The order in which Tab moves through the rows.
constexpr int kTabFolge[Protokolltexte::Anzahl] = {35, 34, 33, 17, 16, 15, 31, 13, 32, 14, 12, 30,
                                                   11, 29, 27, 9,  28, 10, 8,  26, 7,  25, 24, 6,
                                                   23, 5,  4,  22, 21, 3,  2,  20, 1,  19, 18, 0};

int px(double twips) { return Zahlen::twipsZuPixel(twips, Steuer::dpi()); }

QLabel* neuesLabel(QWidget* eltern, double l, double o, double b, double h)
{
    auto* lab = new QLabel(eltern);
    Steuer::setzeGeometrie(lab, l, o, b, h);
    return lab;
}

// The title strip's pictures: a dark blue band, a small honeycomb cell and the end piece.
QPixmap streifenBild(int b, int h)
{
    QPixmap p(std::max(1, b), std::max(1, h));
    QPainter g(&p);
    QLinearGradient verlauf(0, 0, 0, h);
    verlauf.setColorAt(0, QColor(0x2a, 0x4d, 0x8f));
    verlauf.setColorAt(1, QColor(0x12, 0x2a, 0x5c));
    g.fillRect(p.rect(), verlauf);
    return p;
}

QPixmap zellenBild(int s)
{
    QPixmap p(std::max(1, s), std::max(1, s));
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xf2, 0xc1, 0x2e), 2));
    g.setBrush(QColor(0xf2, 0xc1, 0x2e, 90));
    QPolygonF sechseck;
    for (int i = 0; i < 6; ++i) {
        const double w = (60.0 * i + 30.0) * 3.14159265358979 / 180.0;
        sechseck << QPointF(s / 2.0 + (s / 2.0 - 2) * std::cos(w), s / 2.0 + (s / 2.0 - 2) * std::sin(w));
    }
    g.drawPolygon(sechseck);
    return p;
}

QPixmap endBild(int b, int h)
{
    QPixmap p = streifenBild(b, h);
    QPainter g(&p);
    g.fillRect(QRect(b - 1, 0, 1, h), QColor(0x0a, 0x1a, 0x3c));
    return p;
}

// A face of the main window (empty before the main window exists).
Bildknopf::Bild gesicht(QLabel* HG::*bild)
{
    return [bild] {
        HG* hg = HG::Zeiger();
        return hg && hg->*bild ? (hg->*bild)->pixmap() : QPixmap();
    };
}

// The widest text of rows von..bis in twips, as a label of the editor shows it.
double breitesterText(const Feld<QLabel>& labels, int von, int bis)
{
    int breite = 0;
    for (int r = von; r <= bis; ++r)
        if (QLabel* l = labels(r))
            breite = std::max(breite, QFontMetrics(l->font()).horizontalAdvance(l->text()) + 2);
    return Zahlen::pixelZuTwips(breite, Steuer::dpi());
}
}

UebersetzMasse uebersetzMasse(double textLinks, double textRechts)
{
    UebersetzMasse m{};
    m.labLinksBreite = std::max(1695.0, textLinks);
    m.txtLinks = 240 + m.labLinksBreite + 105;
    m.labRechts = m.txtLinks + kTxtLinksBreite + 160;
    m.labRechtsBreite = std::max(3675.0, textRechts);
    m.txtRechts = m.labRechts + m.labRechtsBreite + 105;
    m.fensterBreite = m.txtRechts + kTxtRechtsBreite + 220;
    return m;
}

// ---- building --------------------------------------------------------------------------------

Übersetz::Übersetz()
    : QWidget(HG::Zeiger(), Qt::Window | Qt::FramelessWindowHint)
{
    setProperty("alarixFenster", true);
    setObjectName(QStringLiteral("Übersetz"));
    baueTitel();
    baueZeilen();
    baueKnoepfe();
    baueLinien();
    anordnen();
}

Übersetz::~Übersetz() = default;

void Übersetz::baueTitel()
{
    pic_top = new QWidget(this);
    pic_top->setAutoFillBackground(true);
    auto* grund = new QLabel(pic_top);
    grund->setObjectName(QStringLiteral("grund"));
    grund->setScaledContents(true);
    grund->setPixmap(streifenBild(px(11280), px(375)));
    Image1 = neuesLabel(pic_top, 120, 80, 240, 240);
    Image1->setPixmap(zellenBild(px(240)));
    lab_Top = neuesLabel(pic_top, 420, 60, 5100, 315);
    QFont f(QStringLiteral("Verdana"), 12);
    f.setBold(true);
    lab_Top->setFont(f);
    lab_Top->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    pic_Rechts = neuesLabel(pic_top, 0, 30, 315, 315);
    pic_Rechts->hide();
    pic_Cancel = neuesLabel(pic_top, 0, 30, 315, 315);
    pic_Ende = neuesLabel(pic_top, 0, 0, 45, 375);
    pic_Ende->setPixmap(endBild(px(45), px(375)));
    new Bildknopf(pic_Rechts, pic_Rechts, gesicht(&HG::pic_RechtsDown), gesicht(&HG::pic_RechtsUp),
                  [this] { pic_Rechts_Click(); });
    new Bildknopf(pic_Cancel, pic_Cancel, gesicht(&HG::pic_CancelDown), gesicht(&HG::pic_CancelUp),
                  [this] { pic_Cancel_Click(); });
}

void Übersetz::baueZeilen()
{
    for (int r = 0; r < Protokolltexte::Anzahl; ++r) {
        lab_[r] = new QLabel(this);
        lab_(r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txt_[r] = new QLineEdit(this);
        txt_(r)->installEventFilter(this);
        connect(txt_(r), &QLineEdit::textChanged, this, [r](const QString& t) {
            if (Uebersetzungsspeicher* s = Uebersetzungsspeicher::Zeiger())
                s->setzeText(r, t);
        });
    }
    for (int i = 0; i + 1 < Protokolltexte::Anzahl; ++i)
        setTabOrder(txt_(kTabFolge[i]), txt_(kTabFolge[i + 1]));
}

void Übersetz::baueKnoepfe()
{
    auto knopf = [this](QLabel*& flaeche, QLabel*& beschriftung, double hoehe, double beschriftungOben) {
        flaeche = neuesLabel(this, 0, kKnopfOben, 1575, hoehe);
        beschriftung = neuesLabel(flaeche, 0, beschriftungOben, 1575, 255);
        beschriftung->setAlignment(Qt::AlignCenter);
        beschriftung->setAttribute(Qt::WA_TranslucentBackground);
    };
    knopf(pic_Test[1], bef_Test[1], 375, 60);
    knopf(pic_Test[2], bef_Test[2], 375, 45);
    knopf(pic_Abbrechen, bef_Abbrechen, 375, 45);
    knopf(pic_OK, bef_OK, 435, 60);
    for (int i : {1, 2})
        new Bildknopf(pic_Test(i), bef_Test(i), gesicht(&HG::pic_ButtonK), gesicht(&HG::pic_ButtonN),
                      [this, i] { bef_Test_Click(i); });
    new Bildknopf(pic_Abbrechen, bef_Abbrechen, gesicht(&HG::pic_ButtonK), gesicht(&HG::pic_ButtonN),
                  [this] { bef_Abbrechen_Click(); });
    new Bildknopf(pic_OK, bef_OK, gesicht(&HG::pic_ButtonK), gesicht(&HG::pic_ButtonD), [this] { bef_OK_Click(); });
    bef_OK->setText(QStringLiteral("OK"));
}

void Übersetz::baueLinien()
{
    for (int i : {0, 1, 2, 5, 6}) {
        lin_[i] = new QFrame(this);
        lin_(i)->setAutoFillBackground(true);
        QPalette p = lin_(i)->palette();
        p.setColor(QPalette::Window, i == 6 ? QColor(Qt::white) : i == 5 ? palette().color(QPalette::Dark) : QColor(0x80, 0x80, 0x80));
        lin_(i)->setPalette(p);
    }
}

// Places every control for the labels' texts in force.
void Übersetz::anordnen()
{
    const UebersetzMasse m = uebersetzMasse(breitesterText(lab_, 0, 17), breitesterText(lab_, 18, 35));
    const double w = m.fensterBreite;
    for (int r = 0; r < Protokolltexte::Anzahl; ++r) {
        const bool links = r < kZeilen;
        const double zeile = 360 * (links ? r : r - kZeilen);
        Steuer::setzeGeometrie(lab_(r), links ? 240 : m.labRechts, 600 + zeile, links ? m.labLinksBreite : m.labRechtsBreite, 195);
        Steuer::setzeGeometrie(txt_(r), links ? m.txtLinks : m.txtRechts, 540 + zeile,
                               links ? kTxtLinksBreite : kTxtRechtsBreite, 315);
    }
    setFixedSize(px(w), px(kHoehe));
    Steuer::setzeGeometrie(pic_top, 0, 0, w, 375);
    if (auto* grund = pic_top->findChild<QLabel*>(QStringLiteral("grund")))
        Steuer::setzeGeometrie(grund, 0, 0, w, 375);
    Steuer::setzeLinks(pic_Rechts, w - 690);
    Steuer::setzeLinks(pic_Cancel, w - 350);
    Steuer::setzeLinks(pic_Ende, w - 45);
    Steuer::setzeLinks(pic_Test(1), 4440);
    Steuer::setzeLinks(pic_Test(2), 6120);
    Steuer::setzeLinks(pic_Abbrechen, w - 3480);
    Steuer::setzeLinks(pic_OK, w - 1800);
    Steuer::setzeGeometrie(lin_(0), 0, 300, 15, 7500);
    Steuer::setzeGeometrie(lin_(1), w - 15, 60, 15, 7740);
    Steuer::setzeGeometrie(lin_(2), 0, 7750, w, 15);
    Steuer::setzeGeometrie(lin_(5), 0, 7140, w, 15);
    Steuer::setzeGeometrie(lin_(6), 10, 7155, w - 25, 15);
}

// ---- handlers --------------------------------------------------------------------------------

void Übersetz::Form_Load()
{
    if (Naht::ersetzt("Übersetz.Form_Load"))
        return;
    setWindowTitle(sProtokollUebersetzen);
    lab_Top->setText(sProtokollUebersetzen);
    bef_Abbrechen->setText(sAbbrechen);
    bef_Test(1)->setText(sTesten + QStringLiteral(" ") + sSeite1);
    bef_Test(2)->setText(sTesten + QStringLiteral(" ") + sSeite2);
    for (const Protokolltexte::Zeile& z : Protokolltexte::Tabelle())
        lab_(z.nr)->setText(*z.slot);
    anordnen();
    Uebersetzungsspeicher::Speicher();  // created here, the store loads the saved rows
    zeilenAnzeigen();
}

void Übersetz::zeilenAnzeigen()
{
    const Uebersetzungsspeicher* s = Uebersetzungsspeicher::Zeiger();
    if (!s)
        return;
    for (int r = 0; r < Protokolltexte::Anzahl; ++r)
        if (txt_(r)->text() != s->text(r))
            txt_(r)->setText(s->text(r));
}

void Übersetz::Form_Activate()
{
    if (Naht::ersetzt("Übersetz.Form_Activate"))
        return;
    HinweisAnzeigen(0);
}

void Übersetz::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_platziert)
        return;
    m_platziert = true;
    if (HG* hg = HG::Zeiger())
        move(hg->x() + px(200), hg->y() + px(520));
    txt_(35)->setFocus();
}

void Übersetz::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void Übersetz::speichernUndSchliessen()
{
    if (!SpeichernInINI()) {
        Meldung::zeige(sMsgSpeichernNichtMoeglich, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK);
        return;
    }
    schliessen();
}

void Übersetz::schliessen()
{
    Uebersetzungsspeicher::Beenden();  // unloads the editor with the store
}

void Übersetz::bef_OK_Click()
{
    if (Naht::ersetzt("Übersetz.bef_OK_Click"))
        return;
    speichernUndSchliessen();
}

void Übersetz::bef_Abbrechen_Click()
{
    if (Naht::ersetzt("Übersetz.bef_Abbrechen_Click"))
        return;
    schliessen();
}

void Übersetz::pic_Cancel_Click()
{
    if (Naht::ersetzt("Übersetz.pic_Cancel_Click"))
        return;
    schliessen();
}

void Übersetz::bef_Test_Click(int Index)
{
    if (Naht::ersetzt("Übersetz.bef_Test_Click", {Index}))
        return;
    Ablauf::Sanduhr();
    if (!SpeichernInINI()) {
        Ablauf::Normalzeiger();
        Meldung::zeige(sMsgSpeichernNichtMoeglich, Meldung::Symbol::Kritisch, Meldung::Knoepfe::OK);
        Ablauf::Sanduhr();
    }
    Ablauf::schritt([Index] { AnsichtEinstellen(Index == 2 ? QStringLiteral("Vorschau 2") : QStringLiteral("Vorschau 1")); });
    Ablauf::Normalzeiger();
    pic_Rechts->show();
    move(px(-7000), y());
    raise();
    activateWindow();
}

void Übersetz::pic_Rechts_Click()
{
    if (Naht::ersetzt("Übersetz.pic_Rechts_Click"))
        return;
    if (HG* hg = HG::Zeiger())
        move(hg->x() + px(200), y());
    pic_Rechts->hide();
}

bool Übersetz::taste(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        speichernUndSchliessen();
        return true;
    case Qt::Key_Escape:
        schliessen();
        return true;
    case Qt::Key_F1:
        HilfeAnzeigen();
        return true;
    default:
        return false;
    }
}

bool Übersetz::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o))
        return taste(static_cast<QKeyEvent*>(e)->key());
    return QWidget::eventFilter(o, e);
}
