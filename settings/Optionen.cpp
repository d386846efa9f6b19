/*
 * The options dialog of the program: five pages on a stacked widget switched by a tab bar, the
 * last page holding three breed-limit pages of its own, each control mapped to one key of the
 * settings file IniDatei in four sections. Form_Load fills every page from the file and at once
 * writes all pages back in one batched rewrite. OK normalises the fields, saves in a batch, puts
 * the chosen mode in force and hides; Cancel reloads the controls from the file and hides; the
 * close cross unloads. An application-wide event filter previews keys, drops characters a field
 * does not take and normalises share and class fields when the focus leaves them. Several choices
 * also go straight into shared globals (mode default, zoom, curve form, second curve, fonts, page
 * count), which the load and save steps read and write alongside the controls.
 */
#include "settings/Optionen.h"

#include "charts/Kurven.h"
#include "languages/Beschriften.h"
#include "main/Ansicht.h"
#include "main/Betriebsart.h"
#include "main/HG.h"
#include "main/Hilfe.h"
#include "main/Kopf.h"
#include "main/Listen.h"
#include "main/Variablen.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Bildknopf.h"
#include "platform/Dateidialog.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "platform/Registry.h"
#include "platform/Titelleiste.h"
#include "platform/Zahlen.h"
#include "main/texts/Texte.h"
#include "settings/Rassenlimits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

using namespace Haupt;

namespace Einstellungen {
// Set by the second-curve buttons, both on load and on click, and written back under "2. Kurve".
int CIundDV = 0;
QString SchriftName[2];
// Entry 1's size is set only by the font dialog and is never written to the file.
int SchriftGroesse[2] = {10, 0};
int SchriftFett[2] = {0, 0};
int SchriftKursiv[2] = {0, 0};

// Mirrors the initialisers above; a new setting needs its start value in both places.
void Zuruecksetzen()
{
    CIundDV = 0;
    SchriftName[0].clear();
    SchriftName[1].clear();
    SchriftGroesse[0] = 10;
    SchriftGroesse[1] = 0;
    SchriftFett[0] = SchriftFett[1] = 0;
    SchriftKursiv[0] = SchriftKursiv[1] = 0;
}
}

using namespace Einstellungen;

namespace {

// The four sections of the settings file that the pages read and write.
const QString kAllgemeines = QStringLiteral("Allgemeines");
const QString kSpeichern = QStringLiteral("Speichern");
const QString kBriefkopf = QStringLiteral("Briefkopf");
const QString kProtokoll = QStringLiteral("Protokoll");

// Dialog size and the page frames, in twips.
constexpr double kBreite = 7560;
constexpr double kHoehe = 6600;
constexpr double kSeiteOben = 780;
constexpr double kSeiteBreite = 7320;
constexpr double kSeiteHoehe = 4920;

// Every geometry here is in twips, turned into pixels by Steuer::setzeGeometrie.
QLabel* neuesLabel(QWidget* eltern, double l, double o, double b, double h, const QString& text = QString())
{
    auto* lab = new QLabel(text, eltern);
    Steuer::setzeGeometrie(lab, l, o, b, h);
    return lab;
}

// A heading is a bold, one-line label 255 twips high, created without text.
QLabel* ueberschrift(QWidget* eltern, double l, double o, double b)
{
    QLabel* lab = neuesLabel(eltern, l, o, b, 255);
    QFont f = lab->font();
    f.setBold(true);
    lab->setFont(f);
    return lab;
}

// Fields default to 285 twips high, a little taller than labels and buttons.
QLineEdit* neuesFeld(QWidget* eltern, double l, double o, double b, double h = 285)
{
    auto* e = new QLineEdit(eltern);
    Steuer::setzeGeometrie(e, l, o, b, h);
    return e;
}

QRadioButton* neuerKnopf(QWidget* eltern, double l, double o, double b, const QString& text = QString())
{
    auto* k = new QRadioButton(text, eltern);
    Steuer::setzeGeometrie(k, l, o, b, 255);
    return k;
}

QCheckBox* neuerKasten(QWidget* eltern, double l, double o, double b)
{
    auto* k = new QCheckBox(eltern);
    Steuer::setzeGeometrie(k, l, o, b, 255);
    return k;
}

// A borderless container: option buttons with the same parent form one group.
QWidget* neueGruppe(QWidget* eltern, double l, double o, double b, double h)
{
    auto* g = new QWidget(eltern);
    Steuer::setzeGeometrie(g, l, o, b, h);
    return g;
}

QComboBox* neueAuswahl(QWidget* eltern, double l, double o, double b)
{
    auto* c = new QComboBox(eltern);
    Steuer::setzeGeometrie(c, l, o, b, 315);
    Steuer::nurAuswahl(c);
    return c;
}

// A picture button: its face, and the caption lying over it.
Bildknopf* bildknopf(QWidget* eltern, double l, double o, double b, double h, QLabel*& flaeche)
{
    // The label is the face; the Bildknopf takes the same rectangle and is raised so that it lies
    // on top of the face.
    flaeche = neuesLabel(eltern, l, o, b, h);
    auto* knopf = new Bildknopf(eltern, flaeche);
    knopf->setGeometry(flaeche->geometry());
    knopf->raise();
    return knopf;
}

// A small Browse or Font button, the size of the small faces.
Bildknopf* kleinerKnopf(QWidget* eltern, double l, double o, QLabel*& flaeche)
{
    // Every small button is 1215 by 315 twips.
    return bildknopf(eltern, l, o, 1215, 315, flaeche);
}

// A face missing in the main window gives an empty pixmap rather than a null dereference.
QPixmap bildVon(const QLabel* flaeche) { return flaeche ? flaeche->pixmap() : QPixmap(); }

// Option-group values as the file stores them.
int ersterGewaehlter(const Feld<QRadioButton>& gruppe, int von, int bis, int keiner)
{
    // Walks from von to bis in either direction and returns the first checked index; keiner when
    // no button is checked or exists. Example: for (3, 0, -1) it tries 3, 2, 1, 0 and returns -1
    // when none of them is checked.
    const int schritt = von <= bis ? 1 : -1;
    for (int i = von; i != bis + schritt; i += schritt)
        if (gruppe(i) && gruppe(i)->isChecked())
            return i;
    return keiner;
}

QString zahlText(int wert) { return QString::number(wert); }

// A check box from its stored value: 0, 1, or 2 (greyed); other values leave it as it is.
void kastenSetzen(QCheckBox* kasten, int wert)
{
    // Greyed needs tristate on before the partial state is set; for 0 or 1 the state is set first,
    // so no partial state is left once tristate is switched off.
    if (!kasten || wert < 0 || wert > 2)
        return;
    if (wert == 2) {
        kasten->setTristate(true);
        kasten->setCheckState(Qt::PartiallyChecked);
        return;
    }
    kasten->setCheckState(wert == 1 ? Qt::Checked : Qt::Unchecked);
    kasten->setTristate(false);
}

// The inverse of kastenSetzen; a missing box is written as 0.
QString kastenText(const QCheckBox* kasten)
{
    if (!kasten)
        return QStringLiteral("0");
    switch (kasten->checkState()) {
    case Qt::Checked: return QStringLiteral("1");
    case Qt::PartiallyChecked: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

// Whether o is one of the fields of the array.
bool enthaelt(const Feld<QLineEdit>& feld, QObject* o)
{
    // Compares pointers over the indices the array holds.
    for (int i : feld.indizes())
        if (feld(i) == o)
            return true;
    return false;
}

// The stored integer of a key as a 16-bit value; nullopt when it does not fit (the step is
// skipped and its target stays unchanged).
std::optional<int> zahl16(const QString& sektion, const QString& schluessel, int vorgabe)
{
    return Rassenlimits::zahl16(sektion, schluessel, vorgabe, IniDatei);
}

// One text key: an empty or missing value (without a default text) leaves the field alone.
void textLaden(const QString& sektion, const QString& schluessel, QLineEdit* feld,
               const QString& vorgabe = QString())
{
    if (!feld)
        return;
    // The field's own text is the fallback: the start text set while building stays when the key
    // gives nothing.
    QString ziel = feld->text();
    const QString wert = Ini::text(sektion, schluessel, vorgabe, IniDatei);
    if (!wert.isEmpty())
        ziel = wert;
    if (ziel != feld->text())
        feld->setText(ziel);
}

// A font name: a missing key gives "Arial", an empty value leaves the name as it is.
void schriftNameLaden(const QString& sektion, QString& name)
{
    // A missing key gives Arial; an empty value keeps the name already held, not Arial.
    const QString wert = Ini::text(sektion, QStringLiteral("SchriftArt"), QStringLiteral("Arial"), IniDatei);
    if (!wert.isEmpty())
        name = wert;
}

void schreibe(const QString& sektion, const QString& schluessel, const QString& wert)
{
    Ini::schreibe(sektion, schluessel, wert, IniDatei);
}

// A text the user typed: it reads back as typed, blanks and quotes included.
void schreibeText(const QString& sektion, const QString& schluessel, const QLineEdit* feld)
{
    // Typed texts go through Ini::schreibeText, unlike the numbers and flags that use schreibe.
    Ini::schreibeText(sektion, schluessel, feld->text(), IniDatei);
}

// A letterhead position: a number key, stored without the blanks a paste may bring.
void schreibePosition(const QString& schluessel, const QLineEdit* feld)
{
    Ini::schreibe(kBriefkopf, schluessel, feld->text().trimmed(), IniDatei);
}

// The main window when it exists; the options never create it.
HG* hauptfenster() { return HG::Zeiger(); }
}

// ---------------------------------------------------------------------------------------------
// Building.

Optionen::Optionen()
{
    setProperty("alarixFenster", true);
    setObjectName(QStringLiteral("Optionen"));
    setModal(true);
    Steuer::setzeBreite(this, kBreite);
    Steuer::setzeHoehe(this, kHoehe);
    // The size is worked out from twips first and then fixed, so the dialog cannot be resized.
    setFixedSize(size());
    baueTitel();
    tbs_Option = new QTabBar(this);
    tbs_Option->setFocusPolicy(Qt::NoFocus);
    // Five tabs with empty captions; tab i shows page i of Seiten.
    for (int i = 0; i < 5; ++i)
        tbs_Option->addTab(QString());
    Steuer::setzeGeometrie(tbs_Option, 120, 420, kSeiteBreite, 345);
    Seiten = new QStackedWidget(this);
    Steuer::setzeGeometrie(Seiten, 120, kSeiteOben, kSeiteBreite, kSeiteHoehe);
    // One page widget per tab in the same order, which tbs_Option_Click relies on when it turns
    // the tab index into a page index.
    for (int i = 0; i < 5; ++i) {
        pic_[i] = new QWidget();
        Seiten->addWidget(pic_(i));
    }
    // The pages must exist before verbinden, which connects to their controls.
    baueSeite1();
    baueSeite2();
    baueSeite3();
    baueSeite4();
    baueSeite5();
    baueKnoepfe();
    verbinden();
    // The filter sees events of every object in the application; eventFilter itself limits the
    // handling to this dialog's widgets.
    qApp->installEventFilter(this);
    // Run once directly so that the shown page and the Test/Reset button match the first tab
    // before any currentChanged arrives.
    tbs_Option_Click();
    // Likewise disables the breed pages that are not shown.
    tbs_Rasse_Click();
}

Optionen::~Optionen() = default;

// The dialog's own title strip (it has no system frame): icon, title, move-back button, close
// cross and end piece.
void Optionen::baueTitel()
{
    // The title strip is 375 twips high; the dialog keeps pointers to the strip's widgets so that
    // verbinden and flaechenSetzen can reach them.
    pic_top = new Titelleiste(this, Zahlen::twipsZuPixel(375, Steuer::dpi()), true);
    img_Top = pic_top->img_Top;
    lab_Top = pic_top->lab_Top;
    pic_Cancel = pic_top->pic_Cancel;
    pic_Ende = pic_top->pic_Ende;
    pic_Rechts = pic_top->pic_Rechts;
}

void Optionen::baueSeite1()
{
    // Three mode buttons stacked 285 twips apart in one borderless group; mode 1 starts checked.
    QWidget* s = pic_(0);
    lab_Überschrift[0] = ueberschrift(s, 120, 60, 3300);
    QWidget* g = neueGruppe(s, 120, 330, 3300, 900);
    for (int i = 0; i <= 2; ++i)
        opt_Betriebsart[i] = neuerKnopf(g, 60, 30 + 285 * i, 3240);
    opt_Betriebsart(1)->setChecked(true);

    lab_Überschrift[1] = ueberschrift(s, 3720, 60, 3480);
    chk_Nummer = neuerKasten(s, 3840, 360, 3300);
    lab_Kurzzeichen = neuesLabel(s, 3840, 720, 2700, 255);
    txt_Kurzzeichen = neuesFeld(s, 6600, 700, 600);
    TipplaengeEinrichten(txt_Kurzzeichen, 3);
    // The starting text is what the field keeps when the stored abbreviation is empty.
    txt_Kurzzeichen->setText(QStringLiteral("xx"));

    lab_Überschrift[2] = ueberschrift(s, 120, 1380, 3300);
    g = neueGruppe(s, 120, 1650, 3300, 330);
    opt_Kurvenform[0] = neuerKnopf(g, 120, 30, 1400, QStringLiteral("\u2293\u2293"));
    opt_Kurvenform[1] = neuerKnopf(g, 1700, 30, 1400, QStringLiteral("/\u203E\\"));

    lab_Überschrift[3] = ueberschrift(s, 3720, 1380, 3480);
    g = neueGruppe(s, 3720, 1650, 3480, 620);
    opt_CubiDis[0] = neuerKnopf(g, 120, 30, 3300);
    opt_CubiDis[1] = neuerKnopf(g, 120, 315, 3300);
    opt_CubiDis(0)->setChecked(true);

    lab_Rasse[0] = neuesLabel(s, 120, 2520, 3300, 255);
    txt_Rasse = neuesFeld(s, 120, 2800, 3000);
    // Carpatica is both the start text and the default that LadenKarte1_2 passes for a missing
    // key.
    txt_Rasse->setText(QStringLiteral("Carpatica"));

    lab_[11] = neuesLabel(s, 3720, 2520, 3480, 255);
    // The resolutions are filled in Form_Load, so the list is empty until then.
    cbo_dpi = neueAuswahl(s, 3720, 2800, 1800);
}

void Optionen::baueSeite2()
{
    QWidget* s = pic_(1);
    lab_Überschrift[4] = ueberschrift(s, 120, 60, 6900);
    txt_Arbeit[1] = neuesFeld(s, 120, 360, 5700);
    // The Browse buttons share their index with txt_Arbeit (1 and 3 here, 2 on page 3), and
    // lab_Durchsuchen_Click(Nr) fills txt_Arbeit(Nr).
    lab_Durchsuchen[1] = kleinerKnopf(s, 5940, 345, pic_Durchsuchen[1]);
    lab_Überschrift[6] = ueberschrift(s, 120, 900, 6900);
    txt_Arbeit[3] = neuesFeld(s, 120, 1200, 5700);
    lab_Durchsuchen[3] = kleinerKnopf(s, 5940, 1185, pic_Durchsuchen[3]);

    lab_Überschrift[5] = ueberschrift(s, 120, 1740, 3000);
    frm_[6] = new QGroupBox(QStringLiteral("Zoom"), s);
    Steuer::setzeGeometrie(frm_(6), 120, 2040, 3000, 1500);
    // Zoom buttons are indexed 1 to 4, like the stored "Default Zoom" and the main window's zoom
    // menu items; y = 300·i − 30 puts them at 270 to 1170 twips inside the 1500-twip frame.
    for (int i = 1; i <= 4; ++i)
        opt_Zoom[i] = neuerKnopf(frm_(6), 180, 300 * i - 30, 2700);
    opt_Zoom(1)->setChecked(true);
}

void Optionen::baueSeite3()
{
    QWidget* s = pic_(2);
    lab_Überschrift[8] = ueberschrift(s, 120, 60, 3300);
    QWidget* g = neueGruppe(s, 120, 330, 3300, 330);
    // The stored "Ikone" selects one of these three buttons; 3 is written when none is checked.
    opt_Verband[0] = neuerKnopf(g, 0, 30, 900, QStringLiteral("KVO"));
    opt_Verband[1] = neuerKnopf(g, 960, 30, 900, QStringLiteral("ZEL"));
    opt_Verband[2] = neuerKnopf(g, 1920, 30, 1300);
    opt_Verband(0)->setChecked(true);
    txt_Arbeit[2] = neuesFeld(s, 120, 720, 5700);
    lab_Durchsuchen[2] = kleinerKnopf(s, 5940, 705, pic_Durchsuchen[2]);
    lab_[0] = neuesLabel(s, 120, 1110, 900, 255);
    txt_LinksOben[0] = neuesFeld(s, 1020, 1090, 600);
    lab_[1] = neuesLabel(s, 1800, 1110, 900, 255);
    txt_LinksOben[1] = neuesFeld(s, 2700, 1090, 600);

    lab_Überschrift[7] = ueberschrift(s, 120, 1560, 3300);
    // Three sender rows 360 twips apart, at 1880, 2240 and 2600 twips.
    for (int i = 0; i <= 2; ++i) {
        lab_[2 + i] = neuesLabel(s, 120, 1880 + 360 * i, 900, 255);
        txt_Bearbeiter[i] = neuesFeld(s, 1020, 1860 + 360 * i, 4800);
        TipplaengeEinrichten(txt_Bearbeiter(i), 60);
    }
    lab_Schrift[0] = kleinerKnopf(s, 5940, 1845, pic_Schrift[0]);
    chk_Zeilen = neuerKasten(s, 1020, 2960, 3000);
    lab_[5] = neuesLabel(s, 120, 3350, 900, 255);
    txt_LinksOben[2] = neuesFeld(s, 1020, 3330, 600);
    lab_[6] = neuesLabel(s, 1800, 3350, 900, 255);
    txt_LinksOben[3] = neuesFeld(s, 2700, 3330, 600);
    // The positions start at their defaults: a stored value that cannot be read keeps them.
    const char* vorgaben[] = {"20", "10", "60", "20"};
    for (int i = 0; i <= 3; ++i)
        txt_LinksOben(i)->setText(QLatin1String(vorgaben[i]));
}

void Optionen::baueSeite4()
{
    QWidget* s = pic_(3);
    lab_Überschrift[9] = ueberschrift(s, 120, 60, 6900);
    QWidget* g = neueGruppe(s, 120, 330, 6900, 900);
    for (int i = 0; i <= 2; ++i)
        opt_Protokoll[i] = neuerKnopf(g, 120, 30 + 285 * i, 6600);
    opt_Protokoll(0)->setChecked(true);

    lab_Überschrift[10] = ueberschrift(s, 120, 1380, 6900);
    lab_Schrift[1] = kleinerKnopf(s, 240, 1665, pic_Schrift[1]);
    chk_Übersetzen = neuerKasten(s, 240, 2100, 6600);
    chk_Beurteilung = neuerKasten(s, 240, 2400, 6600);
    g = neueGruppe(s, 120, 2760, 6900, 1200);
    // No date button starts checked, so until one is chosen the stored "Datum" is -1.
    for (int i = 0; i <= 3; ++i)
        opt_Datum[i] = neuerKnopf(g, 120, 30 + 285 * i, 6600);
}

namespace {
// A row of share fields with their class labels ("O   max"); returns the fields' left edges.
void anteilsZeile(QWidget* s, Feld<QLineEdit>& felder, const QStringList& klassen, double oben)
{
    // Each label-and-field pair takes 1740 twips: an 840-twip label, then a 720-twip field; for i
    // = 2 the label starts at 3600 and the field at 4440. The fields are stored from index 0.
    for (int i = 0; i < klassen.size(); ++i) {
        const double l = 120 + 1740 * i;
        neuesLabel(s, l, oben + 20, 840, 255, klassen.at(i));
        felder[i] = neuesFeld(s, l + 840, oben, 720);
    }
}
}

void Optionen::baueSeite5()
{
    QWidget* s = pic_(4);
    lab_Rasse[1] = ueberschrift(s, 120, 60, 6900);
    // Three breed tabs: workers, drones and boundary lines.
    tbs_Rasse = new QTabBar(s);
    tbs_Rasse->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 3; ++i)
        tbs_Rasse->addTab(QString());
    Steuer::setzeGeometrie(tbs_Rasse, 120, 360, 7080, 345);
    RassenSeiten = new QStackedWidget(s);
    Steuer::setzeGeometrie(RassenSeiten, 120, 705, 7080, 4140);
    for (int i = 0; i <= 2; ++i) {
        pic_Rasse[i] = new QWidget();
        RassenSeiten->addWidget(pic_Rasse(i));
    }

    // Workers
    QWidget* a = pic_Rasse(0);
    lab_Überschrift[12] = ueberschrift(a, 120, 60, 6900);
    anteilsZeile(a, txt_Panzer, {QStringLiteral("O   max"), QStringLiteral("E   max"), QStringLiteral("1R max"),
                                 QStringLiteral("2R max")}, 330);
    lab_Überschrift[13] = ueberschrift(a, 120, 720, 6900);
    anteilsZeile(a, txt_Haarlänge, {QStringLiteral("k   max"), QStringLiteral("m   max"), QStringLiteral("l   max")}, 990);
    lab_Überschrift[14] = ueberschrift(a, 120, 1380, 6900);
    anteilsZeile(a, txt_Filz, {QStringLiteral("F   max"), QStringLiteral("ff   max"), QStringLiteral("f   max")}, 1650);
    lab_Überschrift[11] = ueberschrift(a, 120, 2040, 6900);
    // CIK/CI pairs 0 to 2 sit on the workers' page and pair 3 on the drones' page; class range 2
    // has no max field.
    lab_[23] = neuesLabel(a, 120, 2330, 1500, 255);
    txt_CIK[0] = neuesFeld(a, 1620, 2310, 840);
    neuesLabel(a, 2520, 2330, 480, 255, QStringLiteral("max"));
    txt_CI[0] = neuesFeld(a, 3000, 2310, 720);
    lab_[41] = neuesLabel(a, 120, 2690, 1500, 255);
    txt_CIK[1] = neuesFeld(a, 1620, 2670, 840);
    neuesLabel(a, 2520, 2690, 480, 255, QStringLiteral("max"));
    txt_CI[1] = neuesFeld(a, 3000, 2670, 720);
    lab_[34] = neuesLabel(a, 120, 3050, 1500, 255);
    txt_CIK[2] = neuesFeld(a, 1620, 3030, 840);
    cbo_CIMittel[0] = neueAuswahl(a, 3840, 2310, 2280);
    txt_CIVal[0] = neuesFeld(a, 6240, 2310, 720);

    // Drones
    QWidget* d = pic_Rasse(1);
    lab_Überschrift[15] = ueberschrift(d, 120, 60, 6900);
    anteilsZeile(d, txt_PanzerD, {QStringLiteral("O   max"), QStringLiteral("I   max"), QStringLiteral("1R max"),
                                  QStringLiteral("2R max")}, 330);
    lab_Überschrift[16] = ueberschrift(d, 120, 720, 6900);
    anteilsZeile(d, txt_Haarfarbe, {QStringLiteral("gr  max"), QStringLiteral("br  max"), QStringLiteral("ge  max"),
                                    QStringLiteral("sch max")}, 990);
    lab_Überschrift[17] = ueberschrift(d, 120, 1380, 6900);
    lab_[31] = neuesLabel(d, 120, 1670, 1500, 255);
    txt_CIK[3] = neuesFeld(d, 1620, 1650, 840);
    neuesLabel(d, 2520, 1670, 480, 255, QStringLiteral("max"));
    txt_CI[3] = neuesFeld(d, 3000, 1650, 720);
    cbo_CIMittel[1] = neueAuswahl(d, 3840, 1650, 2280);
    txt_CIVal[1] = neuesFeld(d, 6240, 1650, 720);

    // Boundary lines
    QWidget* l = pic_Rasse(2);
    lab_Überschrift[18] = ueberschrift(l, 120, 60, 6900);
    lab_Überschrift[19] = ueberschrift(l, 120, 360, 3300);
    lab_Überschrift[20] = ueberschrift(l, 3600, 360, 3300);
    // Six lines in two columns: i below 3 at the left edge 120, the others at 3600, rows at 660,
    // 1020 and 1380 twips by i % 3.
    for (int i = 0; i <= 5; ++i) {
        const double links = i < 3 ? 120 : 3600;
        const double oben = 660 + 360 * (i % 3);
        lab_Linien[i] = neuesLabel(l, links, oben + 20, 2160, 255);
        txt_Linien[i] = neuesFeld(l, links + 2220, oben, 840);
    }
    // The two discoidal combos are kept on the same index by cbo_DV_Click.
    cbo_DV[0] = neueAuswahl(l, 120, 1800, 3060);
    cbo_DV[1] = neueAuswahl(l, 3600, 1800, 3060);
    QWidget* g = neueGruppe(l, 120, 2280, 6900, 660);
    opt_Linien[0] = neuerKnopf(g, 0, 30, 6800);
    opt_Linien[1] = neuerKnopf(g, 0, 330, 6800);
}

void Optionen::baueKnoepfe()
{
    // The button row lies 240 twips below the pages: 780 + 4920 + 240 = 5940 twips.
    const double oben = kSeiteOben + kSeiteHoehe + 240;
    auto knopf = [this, oben](QLabel*& flaeche, Bildknopf*& beschriftung, double links) {
        beschriftung = bildknopf(this, links, oben, 1815, 375, flaeche);
    };
    knopf(pic_TestReset, bef_TestReset, 240);
    // OK starts at 7560 − 3630 − 360 = 3570 and ends at 5385; Cancel starts at 5505, leaving a
    // 120-twip gap and 240 twips to the right edge.
    knopf(pic_OK, bef_OK, kBreite - 2 * 1815 - 360);
    knopf(pic_Abbrechen, bef_Abbrechen, kBreite - 1815 - 240);
    bef_OK->setText(QStringLiteral("OK"));
}

void Optionen::verbinden()
{
    // The option handlers act only on toggled(true), so a click runs once for the newly checked
    // button and not for the one it unchecks; checking a button from code emits toggled as well.
    for (int i : opt_Betriebsart.indizes())
        connect(opt_Betriebsart(i), &QRadioButton::toggled, this, [this, i](bool an) { if (an) opt_Betriebsart_Click(i); });
    for (int i : opt_Protokoll.indizes())
        connect(opt_Protokoll(i), &QRadioButton::toggled, this, [this, i](bool an) { if (an) opt_Protokoll_Click(i); });
    for (int i : opt_Zoom.indizes())
        connect(opt_Zoom(i), &QRadioButton::toggled, this, [this, i](bool an) { if (an) opt_Zoom_Click(i); });
    for (int i : opt_CubiDis.indizes())
        connect(opt_CubiDis(i), &QRadioButton::toggled, this, [this, i](bool an) { if (an) opt_CubiDis_Click(i); });
    for (int i : opt_Kurvenform.indizes())
        connect(opt_Kurvenform(i), &QRadioButton::toggled, this, [this, i](bool an) { if (an) opt_Kurvenform_Click(i); });
    for (int i : cbo_DV.indizes())
        connect(cbo_DV(i), &QComboBox::currentIndexChanged, this, [this, i](int index) { if (index >= 0) cbo_DV_Click(i); });
    connect(tbs_Option, &QTabBar::currentChanged, this, [this](int) { tbs_Option_Click(); });
    connect(bef_OK, &Bildknopf::geklickt, this, &Optionen::bef_OK_Click);
    connect(bef_Abbrechen, &Bildknopf::geklickt, this, &Optionen::bef_Abbrechen_Click);
    connect(bef_TestReset, &Bildknopf::geklickt, this, &Optionen::bef_TestReset_Click);
    connect(pic_Cancel, &Bildknopf::geklickt, this, &Optionen::pic_Cancel_Click);
    connect(pic_Rechts, &Bildknopf::geklickt, this, &Optionen::pic_Rechts_Click);
    for (int i : lab_Durchsuchen.indizes())
        connect(lab_Durchsuchen(i), &Bildknopf::geklickt, this, [this, i] { lab_Durchsuchen_Click(i); });
    for (int i : lab_Schrift.indizes())
        connect(lab_Schrift(i), &Bildknopf::geklickt, this, [this, i] { lab_Schrift_Click(i); });
    connect(tbs_Rasse, &QTabBar::currentChanged, this, [this](int) { tbs_Rasse_Click(); });
    cbo_dpi->installEventFilter(this);
    // A letterhead position emptied while typing becomes "0" at once.
    for (int i : txt_LinksOben.indizes()) {
        QLineEdit* e = txt_LinksOben(i);
        // textEdited comes only from the user, not from setText, so loading a value never triggers
        // this.
        connect(e, &QLineEdit::textEdited, this, [e](const QString& t) { if (t.isEmpty()) e->setText(QStringLiteral("0")); });
    }
}

// Typed characters a field does not take are dropped with a beep (pasted text is not filtered).
bool Optionen::tasteGefiltert(QObject* o, QKeyEvent* k)
{
    // Empty, non-printing and Ctrl or Alt keys pass untouched, and digits always pass.
    const QString text = k->text();
    if (text.isEmpty() || !text.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = text.at(0);
    if (c >= u'0' && c <= u'9')
        return false;
    QString erlaubt;
    // Share fields also take %, class ranges -, averages . and , and boundary lines . , and -; the
    // letterhead positions take digits only; fields outside these arrays are not filtered.
    // Example: % typed into a class-range field beeps and is dropped.
    if (enthaelt(txt_Panzer, o) || enthaelt(txt_Haarlänge, o) || enthaelt(txt_Filz, o) || enthaelt(txt_CI, o)
        || enthaelt(txt_PanzerD, o) || enthaelt(txt_Haarfarbe, o))
        erlaubt = QStringLiteral("%");
    else if (enthaelt(txt_CIK, o))
        erlaubt = QStringLiteral("-");
    else if (enthaelt(txt_CIVal, o))
        erlaubt = QStringLiteral(".,");
    else if (enthaelt(txt_Linien, o))
        erlaubt = QStringLiteral(".,-");
    else if (!enthaelt(txt_LinksOben, o))
        return false;
    if (erlaubt.contains(c))
        return false;
    Piepton();
    // True consumes the key in eventFilter, so the field never sees it.
    return true;
}

// Shares become "the number at the start" and "%"; class ranges two two-digit classes.
void Optionen::feldVerlassen(QObject* o)
{
    auto* e = qobject_cast<QLineEdit*>(o);
    if (!e)
        return;
    // Only the workers' share arrays and txt_CI go through AnteilText here; class ranges go
    // through Rassenlimits::klassenbereich; setText runs only when the text really changes.
    if (enthaelt(txt_Panzer, o) || enthaelt(txt_Haarlänge, o) || enthaelt(txt_Filz, o) || enthaelt(txt_CI, o)) {
        const QString neu = AnteilText(e->text());
        if (neu != e->text())
            e->setText(neu);
    } else if (enthaelt(txt_CIK, o)) {
        const QString neu = Rassenlimits::klassenbereich(e->text());
        if (neu != e->text())
            e->setText(neu);
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void Optionen::Form_Load()
{
    // When Naht::ersetzt reports the step as taken over, none of it runs; every handler below that
    // checks it works the same way.
    if (Naht::ersetzt("Optionen.Form_Load"))
        return;
    // Title strip at the dialog's right edge.
    pic_top->ordne(Zahlen::twipsZuPixel(350, Steuer::dpi()), Zahlen::twipsZuPixel(690, Steuer::dpi()));
    flaechenSetzen();
    BeschrifteOptionen();
    Steuer::fuelle(cbo_dpi, {QStringLiteral("1200 dpi"), QStringLiteral("2400 dpi"), QStringLiteral("3600 dpi"),
                             QStringLiteral("4800 dpi")});
    // Loading puts each stored or default value into the controls and globals; saving right after
    // writes all of them, so the file then holds every key.
    LadenKarte1_2();
    LadenKarte3_4();
    LadenKarte5Arbeiterinnen();
    LadenKarte5Drohnen();
    LadenKarte5Linien();
    {
        // The collected keys are written when sammeln leaves this block; unlike OKStart, no result
        // of that write is checked here.
        Ini::Sammeln sammeln; // one rewrite of the settings file instead of one per key
        SpeichernKarte1_2();
        SpeichernKarte3_4();
        SpeichernKarte5Arbeiterinnen();
        SpeichernKarte5Drohnen();
        SpeichernKarte5Linien();
    }
    Ablauf::Normalzeiger();
}

void Optionen::Form_Activate()
{
    if (Naht::ersetzt("Optionen.Form_Activate"))
        return;
    HinweisAnzeigen(0);
    HG* hg = hauptfenster();
    if (!hg)
        return;
    // The breed heading shows the breed chosen in the main window's list.
    if (lab_Rasse(1) && hg->cbo_Rasse)
        lab_Rasse(1)->setText(hg->cbo_Rasse->currentText());
    flaechenSetzen();
}

// The faces of the picture buttons, released. OK and Cancel keep their pressed face after a
// click (it hides the dialog) until the next activation; the others show the released face
// again on mouse-up.
void Optionen::flaechenSetzen()
{
    // Without the main window the faces stay as they are.
    HG* hg = hauptfenster();
    if (!hg)
        return;
    const QPixmap k = bildVon(hg->pic_ButtonK);
    bef_OK->setzeFlaechen(k, bildVon(hg->pic_ButtonD), false);
    bef_Abbrechen->setzeFlaechen(k, bildVon(hg->pic_ButtonN), false);
    bef_TestReset->setzeFlaechen(k, bildVon(hg->pic_ButtonN), true);
    for (Feld<Bildknopf>* klein : {&lab_Durchsuchen, &lab_Schrift})
        for (int i : klein->indizes())
            (*klein)(i)->setzeFlaechen(bildVon(hg->pic_ButtonKK), bildVon(hg->pic_ButtonKN), true);
    pic_Cancel->setzeFlaechen(bildVon(hg->pic_CancelDown), bildVon(hg->pic_CancelUp), true);
    pic_Rechts->setzeFlaechen(bildVon(hg->pic_RechtsDown), bildVon(hg->pic_RechtsUp), true);
}

void Optionen::Form_Deactivate()
{
    if (Naht::ersetzt("Optionen.Form_Deactivate"))
        return;
    // Fields are normalised first, then the main window's curves and correlation diagram are
    // redrawn when visible, so the settings now in force show at once.
    FelderAbschliessen();
    HG* hg = HG::Zeiger();
    if (!hg)
        return;
    if (Steuer::sichtbar(hg->Kurve2))
        KurvenZeichnen();
    if (Steuer::sichtbar(hg->Diagram) && hg->Diagram)
        ZeichneKorrelation(*hg->Diagram, true);
}

void Optionen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each showing counts as an activation.
    Form_Activate();
}

// Losing activation to another window while shown (OK and Cancel call it themselves).
void Optionen::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Only while still shown: after OK or Cancel the dialog is already hidden when activation
    // changes, so verbergen's own call is the only one.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !isHidden())
        Form_Deactivate();
}

void Optionen::closeEvent(QCloseEvent* e)
{
    // Closing the window is turned into the close cross, which unloads the dialog rather than
    // hiding it.
    e->ignore();
    pic_Cancel_Click();
}

// OK and Cancel hide the dialog and then leave it as a deactivation would.
void Optionen::verbergen()
{
    // A dialog already hidden is not deactivated a second time.
    const bool warSichtbar = !isHidden();
    hide();
    if (warSichtbar)
        Form_Deactivate();
}

void Optionen::OKStart()
{
    if (Naht::ersetzt("OKStart"))
        return;
    // Normalising before the save means the file gets the normalised shares and class ranges.
    FelderAbschliessen();
    bool geschrieben = true;
    {
        Ini::Sammeln sammeln; // one rewrite of the settings file instead of one per key
        SpeichernKarte1_2();
        SpeichernKarte3_4();
        SpeichernKarte5Arbeiterinnen();
        SpeichernKarte5Drohnen();
        SpeichernKarte5Linien();
        // schreibeJetzt writes the collected keys at once, so its result can be checked before the
        // message below.
        geschrieben = sammeln.schreibeJetzt();
    }
    // BetriebsartVorgabe follows the mode buttons; the mode in force changes only here, on OK.
    if (Betriebsart != BetriebsartVorgabe)
        BetriebsartSetzen(BetriebsartVorgabe);
    Ablauf::Normalzeiger();
    // The message comes after the cursor is back to normal and before the dialog hides.
    if (!geschrieben)
        EinstellungenNichtGespeichert(IniDatei, Texte::sMsgSpeichernNichtMoeglich);
    verbergen();
}

void Optionen::FelderAbschliessen()
{
    // Runs the same normalisation as leaving each of these fields.
    for (const Feld<QLineEdit>* felder : {&txt_Panzer, &txt_Haarlänge, &txt_Filz, &txt_CI, &txt_CIK})
        for (int i : felder->indizes())
            feldVerlassen((*felder)(i));
    // A true result of SkalierteFelderAbschliessen gives a beep.
    if (SkalierteFelderAbschliessen(*this))
        Piepton();
}

void Optionen::bef_OK_Click() { OKStart(); }

void Optionen::bef_Abbrechen_Click()
{
    if (Naht::ersetzt("Optionen.bef_Abbrechen_Click"))
        return;
    // Reloading from the file throws away what was changed in the controls, and the globals the
    // loads set (mode default, zoom, curve form, second curve, fonts, page count) go back to their
    // stored values too.
    LadenKarte1_2();
    LadenKarte3_4();
    LadenKarte5Arbeiterinnen();
    LadenKarte5Drohnen();
    LadenKarte5Linien();
    Ablauf::Normalzeiger();
    verbergen();
}

void Optionen::pic_Cancel_Click()
{
    if (Naht::ersetzt("Optionen.pic_Cancel_Click"))
        return;
    // Unloads instead of hiding, unlike OK and Cancel.
    Entladen();
}

// ---------------------------------------------------------------------------------------------
// Pages 1 to 4.

void Optionen::LadenKarte1_2()
{
    if (Naht::ersetzt("LadenKarte1_2"))
        return;
    // Any value zahl16 cannot read skips its step and leaves the control as it is.
    if (const auto w = zahl16(kAllgemeines, QStringLiteral("AutoNummer"), 1))
        kastenSetzen(chk_Nummer, *w);
    textLaden(kAllgemeines, QStringLiteral("Kurzzeichen"), txt_Kurzzeichen);
    // The default mode always equals the selected mode button (a stored value outside 0..2
    // keeps the selection, and so the mode, as it was).
    if (const auto w = zahl16(kAllgemeines, QStringLiteral("Betriebsart"), 1)) {
        if (*w >= 0 && *w <= 2)
            BetriebsartVorgabe = *w;
        Steuer::waehle(opt_Betriebsart(*w));
    }
    // Read back from the buttons, so the default follows whatever button ended up checked.
    BetriebsartVorgabe = ersterGewaehlter(opt_Betriebsart, 0, 2, BetriebsartVorgabe);
    if (const auto w = zahl16(kAllgemeines, QStringLiteral("Scann"), 1)) {
        // -1 clears the selection, the value SpeichernKarte1_2 writes for a cleared list.
        if (*w == -1)
            cbo_dpi->setCurrentIndex(-1);
        else
            Steuer::waehle(cbo_dpi, *w);
    }
    // Three per step of 1200 dpi: index 0 (1200 dpi) gives 3, index 3 (4800 dpi) 12; no selection
    // keeps the previous value.
    if (cbo_dpi->currentIndex() >= 0 && cbo_dpi->currentIndex() <= 3)
        Verkleinerung = 3 * (cbo_dpi->currentIndex() + 1);
    if (const auto w = zahl16(kAllgemeines, QStringLiteral("Default Zoom"), 1)) {
        if (*w >= 1 && *w <= 4)
            ZoomStufe = *w;
        Steuer::waehle(opt_Zoom(*w));
        if (HG* hg = hauptfenster()) {
            // All zoom items are unticked first, then only ZoomStufe is ticked.
            for (int i = 1; i <= 4; ++i)
                if (hg->men_Zoom(i))
                    hg->men_Zoom(i)->setChecked(false);
            Ablauf::DoEvents();
            // The main window is looked up again after DoEvents, as pending events ran in between.
            if (HG* hg2 = HG::Zeiger(); hg2 && hg2->men_Zoom(ZoomStufe))
                hg2->men_Zoom(ZoomStufe)->setChecked(true);
        }
    }
    if (const auto w = zahl16(kAllgemeines, QStringLiteral("Kurvenform"), 1)) {
        if (*w >= 0 && *w <= 1)
            KurvenformWert = *w;
        Steuer::waehle(opt_Kurvenform(*w));
    }
    if (const auto w = zahl16(kAllgemeines, QStringLiteral("2. Kurve"), 1)) {
        if (*w >= 0 && *w <= 1)
            CIundDV = *w;
        Steuer::waehle(opt_CubiDis(*w));
    }
    // Read back from the buttons, like the mode default above.
    CIundDV = ersterGewaehlter(opt_CubiDis, 0, 1, CIundDV);
    KurvenformWert = ersterGewaehlter(opt_Kurvenform, 0, 1, KurvenformWert);
    textLaden(kAllgemeines, QStringLiteral("4.Rasse"), txt_Rasse, QStringLiteral("Carpatica"));
    textLaden(kSpeichern, QStringLiteral("Arbeitsverzeichnis"), txt_Arbeit(1));
    textLaden(kSpeichern, QStringLiteral("Grafikprogramm"), txt_Arbeit(3));
}

void Optionen::LadenKarte3_4()
{
    if (Naht::ersetzt("LadenKarte3_4"))
        return;
    // Number keys written into text fields; a value that cannot be read, or a missing field, keeps
    // the text set while building.
    auto zahlInFeld = [](const QString& schluessel, int vorgabe, QLineEdit* feld) {
        if (const auto w = zahl16(kBriefkopf, schluessel, vorgabe); w && feld)
            feld->setText(zahlText(*w));
    };
    zahlInFeld(QStringLiteral("Text Links"), 60, txt_LinksOben(2));
    zahlInFeld(QStringLiteral("Text Oben"), 20, txt_LinksOben(3));
    textLaden(kBriefkopf, QStringLiteral("Name"), txt_Bearbeiter(0));
    // A key with non-ASCII letters is built with fromUtf8.
    textLaden(kBriefkopf, QString::fromUtf8("Straße"), txt_Bearbeiter(1));
    textLaden(kBriefkopf, QStringLiteral("Ort"), txt_Bearbeiter(2));
    // The font values go into the Einstellungen globals, not into controls; lab_Schrift_Click and
    // the save read them there.
    schriftNameLaden(kBriefkopf, SchriftName[0]);
    if (const auto w = zahl16(kBriefkopf, QString::fromUtf8("SchriftGröße"), 10))
        SchriftGroesse[0] = *w;
    if (const auto w = zahl16(kBriefkopf, QStringLiteral("SchriftFett"), 0))
        SchriftFett[0] = *w;
    if (const auto w = zahl16(kBriefkopf, QStringLiteral("SchriftKursiv"), 0))
        SchriftKursiv[0] = *w;
    if (const auto w = zahl16(kBriefkopf, QStringLiteral("Zeilenwechsel"), 0))
        kastenSetzen(chk_Zeilen, *w);
    zahlInFeld(QStringLiteral("Grafik Links"), 20, txt_LinksOben(0));
    zahlInFeld(QStringLiteral("Grafik Oben"), 10, txt_LinksOben(1));
    if (const auto w = zahl16(kBriefkopf, QStringLiteral("Ikone"), 2))
        Steuer::waehle(opt_Verband(*w));
    textLaden(kBriefkopf, QStringLiteral("Datei"), txt_Arbeit(2));

    schriftNameLaden(kProtokoll, SchriftName[1]);
    if (const auto w = zahl16(kProtokoll, QStringLiteral("SchriftKursiv"), 0))
        SchriftKursiv[1] = *w;
    if (const auto w = zahl16(kProtokoll, QStringLiteral("Datum"), 0))
        Steuer::waehle(opt_Datum(*w));
    if (const auto w = zahl16(kProtokoll, QString::fromUtf8("Übersetzen"), 0))
        kastenSetzen(chk_Übersetzen, *w);
    if (const auto w = zahl16(kProtokoll, QStringLiteral("Beurteilung"), 1))
        kastenSetzen(chk_Beurteilung, *w);
    // Art 1 gives two pages, any other value one; SeitenZahl stays as it was when the key cannot
    // be read.
    if (const auto w = zahl16(kProtokoll, QStringLiteral("Art"), 1)) {
        Steuer::waehle(opt_Protokoll(*w));
        SeitenZahl = *w == 1 ? 2 : 1;
    }
}

void Optionen::SpeichernKarte1_2()
{
    if (Naht::ersetzt("SpeichernKarte1_2"))
        return;
    schreibe(kAllgemeines, QStringLiteral("AutoNummer"), kastenText(chk_Nummer));
    schreibeText(kAllgemeines, QStringLiteral("Kurzzeichen"), txt_Kurzzeichen);
    // The default mode is stored, not the mode in force.
    schreibe(kAllgemeines, QStringLiteral("Betriebsart"), zahlText(BetriebsartVorgabe));
    // -1 when the list has no selection; LadenKarte1_2 maps it back to no selection.
    schreibe(kAllgemeines, QStringLiteral("Scann"), zahlText(cbo_dpi->currentIndex()));
    // From the buttons, with 1 when none is checked, not from ZoomStufe.
    schreibe(kAllgemeines, QStringLiteral("Default Zoom"), zahlText(ersterGewaehlter(opt_Zoom, 1, 4, 1)));
    schreibe(kAllgemeines, QStringLiteral("Kurvenform"), zahlText(KurvenformWert));
    // The curve form is also written through Registry::SaveSetting, a second store besides the
    // settings file.
    Registry::SaveSetting(QStringLiteral("Moravo"), kAllgemeines, QStringLiteral("Kurvenform"), zahlText(KurvenformWert));
    schreibe(kAllgemeines, QStringLiteral("2. Kurve"), zahlText(CIundDV));
    schreibeText(kAllgemeines, QStringLiteral("4.Rasse"), txt_Rasse);
    schreibeText(kSpeichern, QStringLiteral("Arbeitsverzeichnis"), txt_Arbeit(1));
    schreibeText(kSpeichern, QStringLiteral("Grafikprogramm"), txt_Arbeit(3));
}

void Optionen::SpeichernKarte3_4()
{
    if (Naht::ersetzt("SpeichernKarte3_4"))
        return;
    // Positions are stored trimmed; the other texts as typed.
    schreibePosition(QStringLiteral("Text Links"), txt_LinksOben(2));
    schreibePosition(QStringLiteral("Text Oben"), txt_LinksOben(3));
    schreibeText(kBriefkopf, QStringLiteral("Name"), txt_Bearbeiter(0));
    schreibeText(kBriefkopf, QString::fromUtf8("Straße"), txt_Bearbeiter(1));
    schreibeText(kBriefkopf, QStringLiteral("Ort"), txt_Bearbeiter(2));
    // The fonts come from the globals the font dialog sets.
    schreibe(kBriefkopf, QStringLiteral("SchriftArt"), SchriftName[0]);
    schreibe(kBriefkopf, QString::fromUtf8("SchriftGröße"), zahlText(SchriftGroesse[0]));
    schreibe(kBriefkopf, QStringLiteral("SchriftFett"), zahlText(SchriftFett[0]));
    schreibe(kBriefkopf, QStringLiteral("SchriftKursiv"), zahlText(SchriftKursiv[0]));
    schreibe(kBriefkopf, QStringLiteral("Zeilenwechsel"), kastenText(chk_Zeilen));
    schreibeText(kBriefkopf, QStringLiteral("Datei"), txt_Arbeit(2));
    schreibePosition(QStringLiteral("Grafik Links"), txt_LinksOben(0));
    schreibePosition(QStringLiteral("Grafik Oben"), txt_LinksOben(1));
    // 3 stands for no button checked.
    schreibe(kBriefkopf, QStringLiteral("Ikone"), zahlText(ersterGewaehlter(opt_Verband, 0, 2, 3)));

    schreibe(kProtokoll, QStringLiteral("SchriftArt"), SchriftName[1]);
    schreibe(kProtokoll, QStringLiteral("SchriftKursiv"), zahlText(SchriftKursiv[1]));
    schreibe(kProtokoll, QStringLiteral("Seiten"), zahlText(SeitenZahl));
    schreibe(kProtokoll, QString::fromUtf8("Übersetzen"), kastenText(chk_Übersetzen));
    // Walks from 3 down to 0; -1 when no date button is checked.
    schreibe(kProtokoll, QStringLiteral("Datum"), zahlText(ersterGewaehlter(opt_Datum, 3, 0, -1)));
    schreibe(kProtokoll, QStringLiteral("Beurteilung"), kastenText(chk_Beurteilung));
    // 3 when no protocol button is checked.
    schreibe(kProtokoll, QStringLiteral("Art"), zahlText(ersterGewaehlter(opt_Protokoll, 0, 2, 3)));
}

// ---------------------------------------------------------------------------------------------
// Click handlers of the pages.

void Optionen::opt_Betriebsart_Click(int Nr)
{
    BetriebsartVorgabe = Nr;
    HG* hg = hauptfenster();
    // Only while menu item 10 is enabled, which opt_Protokoll_Click does only for protocol 1: mode
    // 2 then selects protocol 2 and mode 0 protocol 0, and mode 1 leaves the protocol as it is.
    if (hg && hg->men_Datei(10) && hg->men_Datei(10)->isEnabled()) {
        if (Nr == 2)
            Steuer::waehle(opt_Protokoll(2));
        else if (Nr == 0)
            Steuer::waehle(opt_Protokoll(0));
    }
}

void Optionen::opt_Protokoll_Click(int Nr)
{
    // Protocol 1 means two pages, the same mapping as the load.
    SeitenZahl = Nr == 1 ? 2 : 1;
    HG* hg = hauptfenster();
    if (!hg)
        return;
    // Menu item 10 and toolbar button 17 are enabled only for protocol 1.
    if (hg->men_Datei(10))
        hg->men_Datei(10)->setEnabled(Nr == 1);
    if (hg->bef_Toolbar(17))
        hg->bef_Toolbar(17)->setEnabled(Nr == 1);
}

// Choosing a default zoom ticks its item of the zoom menu and unticks the others; the zoom in
// force changes only through the zoom menu and the next load of the stored default.
void Optionen::opt_Zoom_Click(int Nr)
{
    HG* hg = HG::Zeiger();
    if (!hg)
        return;
    for (int i = 1; i <= 4; ++i)
        if (hg->men_Zoom(i))
            hg->men_Zoom(i)->setChecked(i == Nr);
}

void Optionen::opt_CubiDis_Click(int Nr) { CIundDV = Nr; }

void Optionen::opt_Kurvenform_Click(int Nr) { KurvenformWert = Nr; }

void Optionen::cbo_DV_Click(int)
{
    // Combo 1 always follows combo 0, whichever one changed: picking index 2 in combo 1 while
    // combo 0 is at 1 sets it back to 1. Once both agree, the second signal changes nothing.
    if (cbo_DV(0) && cbo_DV(1) && cbo_DV(1)->currentIndex() != cbo_DV(0)->currentIndex())
        cbo_DV(1)->setCurrentIndex(cbo_DV(0)->currentIndex());
}

void Optionen::cbo_dpi_LostFocus() { FensterTitel(); }

void Optionen::tbs_Option_Click()
{
    // The tab index is turned 1-based, so tab 3 is the letterhead page and tab 5 the breed limits.
    const int tab = tbs_Option->currentIndex() + 1;
    // The stack shows one page; the others are out of reach. Their controls keep their own
    // enabled state, which other parts read.
    Seiten->setCurrentIndex(tab - 1);
    pic_TestReset->hide();
    bef_TestReset->hide();
    if (tab == 3) {
        bef_TestReset->setText(Texte::sTesten);
    } else if (tab == 5) {
        bef_TestReset->setText(QStringLiteral("Reset"));
    }
    // The Test/Reset button is shown only on tabs 3 and 5 and raised so its caption lies over its
    // face.
    if (tab == 3 || tab == 5) {
        pic_TestReset->show();
        bef_TestReset->show();
        bef_TestReset->raise();
    }
}

void Optionen::tbs_Rasse_Click()
{
    const int tab = tbs_Rasse->currentIndex() + 1;
    RassenSeiten->setCurrentIndex(tab - 1);
    // The pages not shown are disabled as well, so that no key reaches their fields.
    for (int i = 0; i < RassenSeiten->count(); ++i)
        pic_Rasse(i)->setEnabled(i == tab - 1);
}

void Optionen::bef_TestReset_Click()
{
    if (Naht::ersetzt("Optionen.bef_TestReset_Click"))
        return;
    const int tab = tbs_Option->currentIndex() + 1;
    // Test shows preview 1 and moves the dialog 1450 twips left of the main window's left edge;
    // the move-back button then appears.
    if (tab == 3) {
        FelderAbschliessen();
        AnsichtEinstellen(QStringLiteral("Vorschau 1"));
        if (HG* hg = HG::Zeiger())
            move(hg->x() - Zahlen::twipsZuPixel(1450, Steuer::dpi()), y());
        pic_Rechts->show();
    } else if (tab == 5) {
        // Reset reloads only the breed pages, from the file Rassenlimits::werksdatei names instead
        // of IniDatei; the values stay in the controls until the next save.
        const QString backup = Rassenlimits::werksdatei();
        LadenKarte5Arbeiterinnen(backup);
        LadenKarte5Drohnen(backup);
        LadenKarte5Linien(backup);
    }
}

// Centres the dialog over the main window, frames included.
void Optionen::pic_Rechts_Click()
{
    // Horizontal only, y is kept. Example: a main window 1200 pixels wide at x 100 and a dialog
    // 520 wide give (1200 − 520) / 2 + 100 = 440.
    if (HG* hg = HG::Zeiger())
        move((hg->frameGeometry().width() - frameGeometry().width()) / 2 + hg->x(), y());
    pic_Rechts->hide();
}

void Optionen::lab_Durchsuchen_Click(int Nr)
{
    if (Naht::ersetzt("Optionen.lab_Durchsuchen_Click", {Nr}))
        return;
    QLineEdit* feld = txt_Arbeit(Nr);
    if (!feld)
        return;
    QString paare;
    // For the letterhead picture the first filter lists all picture extensions together, followed
    // by one filter per format; every field ends with All files. Filters are caption|pattern|
    // pairs.
    if (Nr == 2) {
        QStringList muster;
        for (const QString& endung : BriefkopfBildEndungen())
            muster.append(QStringLiteral("*.") + endung);
        paare = Texte::sAlleBildDateien + QStringLiteral(" |") + muster.join(u';') + u'|';
        paare += Texte::sBitmapDateien + QStringLiteral(" (*.bmp)|*.bmp|");
        paare += Texte::sJPEGDateien + QStringLiteral(" (*.jpg;*.jpeg)|*.jpg;*.jpeg|");
        paare += Texte::sMetafileDateien + QStringLiteral(" (*.emf;*.wmf)|*.emf;*.wmf|");
    }
    paare += Texte::sAlleDateien + QStringLiteral(" (*.*)|*.*|");
    // The dialog starts in the field's folder: an empty field starts at / for the graphics program
    // and at the home folder otherwise, and a file path starts at that file's folder.
    QString ordner = feld->text().trimmed();
    if (ordner.isEmpty())
        ordner = Nr == 3 ? QStringLiteral("/") : Pfade::heimOrdner();
    else if (QFileInfo(ordner).isFile())
        ordner = QFileInfo(ordner).absolutePath();
    // Resets the cursor on every way out, also when the dialog is cancelled.
    const auto zeiger = qScopeGuard([] { Ablauf::Normalzeiger(); });
    const auto datei = Dateidialog::oeffnen(Texte::sDurchsuchen, ordner, Dateidialog::filterAusPaaren(paare), false);
    if (!datei)
        return;
    Ablauf::Sanduhr();
    // The working folder keeps only the folder of the chosen file, with a closing slash:
    // /a/b/c.txt gives /a/b/.
    if (Nr == 1) {
        QString neu = QFileInfo(*datei).absolutePath();
        if (!neu.endsWith(u'/'))
            neu += u'/';
        feld->setText(neu);
    } else {
        feld->setText(*datei);
    }
}

void Optionen::lab_Schrift_Click(int Nr)
{
    if (Naht::ersetzt("Optionen.lab_Schrift_Click", {Nr}))
        return;
    if (Nr < 0 || Nr > 1)
        return;
    QList<int> groessen;
    // The letterhead offers sizes 8 to 24, the record only 10.
    for (int g = Nr == 0 ? 8 : 10; g <= (Nr == 0 ? 24 : 10); ++g)
        groessen.append(g);
    QFont anfang(SchriftName[Nr]);
    // A stored letterhead size outside 8..24 is clamped for the dialog: 30 opens at 24.
    anfang.setPointSize(Nr == 0 ? qBound(8, SchriftGroesse[0], 24) : 10);
    anfang.setBold(Nr == 0 && SchriftFett[0] != 0);
    anfang.setItalic(SchriftKursiv[Nr] != 0);
    const auto gewaehlt = Dateidialog::schrift(anfang, Texte::sSchrift, groessen);
    if (!gewaehlt)
        return;
    SchriftName[Nr] = gewaehlt->family();
    SchriftGroesse[Nr] = int(Zahlen::ganz(gewaehlt->pointSizeF()));
    // Bold and italic are stored as -1 / 0 flags, as the file keeps them.
    SchriftFett[Nr] = gewaehlt->bold() ? -1 : 0;
    SchriftKursiv[Nr] = gewaehlt->italic() ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Keys before the controls see them, and the picture buttons.

bool Optionen::tasteVorab(QKeyEvent* k)
{
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (k->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
        // Ctrl+Tab steps to the next main tab and wraps from the last tab to the first.
        tbs_Option->setCurrentIndex((tbs_Option->currentIndex() + 1) % tbs_Option->count());
        return true;
    }
    // Ctrl+Shift+Tab arrives as Backtab and is swallowed without changing tab.
    if (k->key() == Qt::Key_Backtab && (mods & Qt::ControlModifier))
        return true;
    // Every other key goes to DialogTaste, with OK and the close cross as its two actions.
    return DialogTaste(k->key(), [this] { OKStart(); }, [this] { pic_Cancel_Click(); });
}

bool Optionen::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(o);
        // Only keys for this dialog's own widgets while it is shown; the preview runs first, so
        // keys it takes never reach the character filter.
        if (w && (w == this || isAncestorOf(w)) && !isHidden()) {
            auto* k = static_cast<QKeyEvent*>(e);
            return tasteVorab(k) || tasteGefiltert(o, k);
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // Ctrl+Tab must reach the key preview, not a shortcut of a control.
        auto* w = qobject_cast<QWidget*>(o);
        auto* k = static_cast<QKeyEvent*>(e);
        // Accepting ShortcutOverride tells Qt the widget wants the key, so it arrives as a
        // KeyPress instead of firing a shortcut.
        if (w && (w == this || isAncestorOf(w)) && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && (k->modifiers() & Qt::ControlModifier)) {
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // A combo list, a context menu or another window taking the focus is no leaving.
        if (!verlaesstFeld(e))
            break;
        // The resolution list updates the window title; every other widget of the dialog is
        // normalised if it is a share or class field.
        if (o == cbo_dpi)
            cbo_dpi_LostFocus();
        else if (auto* w = qobject_cast<QWidget*>(o); w && isAncestorOf(w))
            feldVerlassen(o);
        break;
    default:
        break;
    }
    // Everything else goes to QDialog's own filter.
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

QStringList BriefkopfBildEndungen()
{
    // The picture extensions the letterhead Browse filter is built from.
    return {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("emf"), QStringLiteral("wmf")};
}

// The number in plain digits with "." as the reading takes it, however long, so that leaving
// the field again keeps it and the judgement reads the same number.
QString AnteilText(const QString& text)
{
    return Zahlen::valZiffern(text) + u'%';
}

void EinstellungenNichtGespeichert(const QString& datei, const QString& text)
{
    // No message at all while EinstellungsordnerFehlt is set.
    if (EinstellungsordnerFehlt)
        return;
    Meldung::zeige(datei + QLatin1Char('\n') + text, Meldung::Symbol::Ausruf, Meldung::Knoepfe::OK,
                   QStringLiteral("Alarix"));
}

void OptionenZeigen()
{
    if (Naht::ersetzt("Optionen"))
        return;
    // exec returns once OK or Cancel hides the dialog or the close cross unloads it.
    Optionen::Form().exec();
}
