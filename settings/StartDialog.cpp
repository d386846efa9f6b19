/*
 * Runs the first-start dialog. The user picks German, English or French with a flag button and
 * fills in name, abbreviation, street, town and an association choice. Form_Load preselects the
 * language from the system locale and fills the fields from the settings file. Each language
 * choice relabels the texts and writes Start/Sprache at once, while OK writes the remaining fields
 * in one batch and reports a failed write in the chosen language. An application-wide key filter
 * passes Enter to Form_KeyDown, which unloads the dialog, and swallows Esc; reject does nothing,
 * so only OK, Enter or the close cross end the dialog.
 */
#include "settings/StartDialog.h"

#include "main/Kopf.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Ablauf.h"
#include "platform/Bildfeld.h"
#include "platform/Bildknopf.h"
#include "platform/Ini.h"
#include "platform/Naht.h"
#include "platform/Zierbild.h"
#include "settings/Einstellungen.h"
#include "settings/Optionen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

// The dialog's own texts: German, English, French.
struct Dreisprachig {
    // Indexed by language: 0 German, 1 English, 2 French, the same order as opt_Sprache and
    // flagge.
    const char16_t* text[3];
};

// Entry i is the text of lab_Eingabe(i): 0 is the heading and 6 is the note beside OK.
const Dreisprachig kEingabe[7] = {
    {{u"Folgende Daten werden für die Programmausführung benötigt:",
      u"The following data are needed for the program execution:",
      u"Les données suivantes sont nécessaires pour l'exécution du programme:"}},
    {{u"Name", u"Name", u"Nom"}},
    {{u"Kurzzeichen (max. 3 Zeichen)", u"Abbreviation (max. 3 characters)", u"Abréviation (3 signes max.)"}},
    {{u"Straße", u"Street", u"Rue"}},
    {{u"Ort", u"City", u"Localité"}},
    {{u"Organisation", u"Organization", u"Organisation"}},
    {{u"Änderungen sind später bei 'Optionen' möglich.", u"Changes are later possible with 'Options'.",
      u"Des modifications sont possibles plus tard avec 'Options'."}},
};
const Dreisprachig kAndere = {{u"andere", u"other", u"l'autres"}};
// One entry per flag: lab_(1..3) each show the prompt in their own language, whichever language is
// chosen.
const char16_t* const kBitte[3] = {
    u"Bitte wählen Sie jetzt die Sprache. \nDie Sprache kann später im Menü ' Extras ' geändert werden.",
    u"Please choose the language now. \nLater on you can change the language in the menu ' Extras '.",
    u"Choisissez s'il vous plaît la langue maintenant. \nPlus tard vous pouvez changer la langue dans le menu ' Extra '."};

const QColor kBand(0x2a, 0x4a, 0x9a);

// Reads the literal up to its terminating zero.
QString t(const char16_t* s) { return QString::fromUtf16(s); }

// Flags of Germany, the United Kingdom and France, 32 x 32.
QPixmap flagge(int nr)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    // The flag band covers rows 6 to 25 of the 32-pixel square; the rest stays transparent.
    const QRect r(0, 6, 32, 20);
    if (nr == 0) {
        g.fillRect(QRect(0, 6, 32, 7), Qt::black);
        g.fillRect(QRect(0, 13, 32, 6), QColor(0xdd, 0x00, 0x00));
        g.fillRect(QRect(0, 19, 32, 7), QColor(0xff, 0xce, 0x00));
    } else if (nr == 1) {
        g.fillRect(r, QColor(0x01, 0x21, 0x69));
        g.setClipRect(r);
        g.setPen(QPen(Qt::white, 5));
        g.drawLine(r.topLeft(), r.bottomRight());
        g.drawLine(r.bottomLeft(), r.topRight());
        g.setPen(QPen(QColor(0xc8, 0x10, 0x2e), 2));
        g.drawLine(r.topLeft(), r.bottomRight());
        g.drawLine(r.bottomLeft(), r.topRight());
        g.fillRect(QRect(13, 6, 6, 20), Qt::white);
        g.fillRect(QRect(0, 13, 32, 6), Qt::white);
        g.fillRect(QRect(14, 6, 4, 20), QColor(0xc8, 0x10, 0x2e));
        g.fillRect(QRect(0, 14, 32, 4), QColor(0xc8, 0x10, 0x2e));
    } else {
        g.fillRect(QRect(0, 6, 11, 20), QColor(0x00, 0x23, 0x95));
        g.fillRect(QRect(11, 6, 10, 20), Qt::white);
        g.fillRect(QRect(21, 6, 11, 20), QColor(0xed, 0x29, 0x39));
    }
    // The clip set for the diagonals is lifted so the grey frame goes around the whole band.
    g.setClipping(false);
    g.setPen(QColor(0x60, 0x60, 0x60));
    g.drawRect(r.adjusted(0, 0, -1, -1));
    return p;
}

// The finish button's faces: released and pressed.
QPixmap knopfFlaeche(int b, int h, bool gedrueckt)
{
    QPixmap p(b, h);
    QPainter g(&p);
    // The released face is white on top and left and dark on bottom and right; the pressed face
    // swaps the two.
    g.fillRect(p.rect(), gedrueckt ? QColor(0xd8, 0xb0, 0x40) : QColor(0xf0, 0xc8, 0x50));
    g.setPen(gedrueckt ? QColor(0x80, 0x60, 0x10) : Qt::white);
    g.drawLine(0, 0, b - 1, 0);
    g.drawLine(0, 0, 0, h - 1);
    g.setPen(gedrueckt ? Qt::white : QColor(0x80, 0x60, 0x10));
    g.drawLine(0, h - 1, b - 1, h - 1);
    g.drawLine(b - 1, 0, b - 1, h - 1);
    return p;
}

QLabel* beschriftung(QWidget* eltern, int l, int o, int b, int h)
{
    auto* lab = new QLabel(eltern);
    lab->setGeometry(l, o, b, h);
    return lab;
}

QLineEdit* feld(QWidget* eltern, int l, int o, int b)
{
    auto* e = new QLineEdit(eltern);
    // Every entry field is 21 pixels high; only left, top and width vary.
    e->setGeometry(l, o, b, 21);
    return e;
}

// Used for the heading, which sits on the blue band painted in paintEvent.
void weiss(QLabel* lab)
{
    QPalette p = lab->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    lab->setPalette(p);
}

// Accepts both the main Return key and the keypad Enter.
bool istEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
}

// Stays -1 until SpracheEinstellen stores a choice, then holds 0..2.
int Einstellungen::ErstlaufSprache = -1;
// Set once lab_OK_Click has shown the not-saved box.
bool Einstellungen::ErstlaufNichtGespeichertGemeldet = false;

QString LeseLocaleInfo(int code)
{
    // Only code 0x1001 is answered. It gives the English name of the default locale's language
    // (such as "German"), which Form_Load compares against.
    if (code != 0x1001)
        return QString();
    return QLocale::languageToString(QLocale().language());
}

// Geometry in pixels at 96 dpi: the client area is 480 x 359.
Start::Start()
{
    setProperty("alarixFenster", true);
    setObjectName(QStringLiteral("Start"));
    setModal(true);
    setWindowTitle(QStringLiteral("Alarix"));
    setFixedSize(480, 359);
    const int flaggenOben[3] = {20, 56, 92};
    for (int i = 0; i <= 2; ++i) {
        opt_Sprache[i] = new QRadioButton(this);
        opt_Sprache(i)->setIcon(flagge(i));
        opt_Sprache(i)->setIconSize(QSize(32, 32));
        opt_Sprache(i)->setGeometry(32, flaggenOben[i], 44, 34);
        lab_[i + 1] = beschriftung(this, 80, flaggenOben[i], 345, 36);
        lab_(i + 1)->setWordWrap(true);
    }
    // English is checked before the toggled handlers are connected, so this does not run
    // SpracheEinstellen.
    opt_Sprache(1)->setChecked(true);
    for (int i = 0; i <= 2; ++i)
        connect(opt_Sprache(i), &QRadioButton::toggled, this, [this, i](bool an) { if (an) opt_Sprache_Click(i); });

    lab_Eingabe[0] = beschriftung(this, 8, 136, 464, 22);
    QFont fett = lab_Eingabe(0)->font();
    fett.setBold(true);
    lab_Eingabe(0)->setFont(fett);
    weiss(lab_Eingabe(0));
    const int oben[4] = {166, 196, 228, 258};
    for (int i = 1; i <= 4; ++i)
        lab_Eingabe[i] = beschriftung(this, 16, oben[i - 1] + 2, 250, 19);
    txt_Name = feld(this, 272, oben[0], 190);
    txt_Kurz = feld(this, 272, oben[1], 41);
    txt_Straße = feld(this, 272, oben[2], 190);
    txt_Ort = feld(this, 272, oben[3], 190);
    TipplaengeEinrichten(txt_Kurz, 3);

    lab_Eingabe[5] = beschriftung(this, 184, 288, 86, 19);
    frm_ = new QWidget(this);
    frm_->setGeometry(272, 276, 185, 29);
    opt_Verband[0] = new QRadioButton(QStringLiteral("KVO"), frm_);
    opt_Verband(0)->setGeometry(0, 4, 52, 21);
    opt_Verband[1] = new QRadioButton(QStringLiteral("ZEL"), frm_);
    opt_Verband(1)->setGeometry(54, 4, 52, 21);
    opt_Verband[2] = new QRadioButton(frm_);
    opt_Verband(2)->setGeometry(108, 4, 77, 21);
    opt_Verband(2)->setChecked(true);
    // The association choice stays hidden until SpracheEinstellen has given the third button its
    // text.
    frm_->hide();

    lab_Eingabe[6] = beschriftung(this, 8, 313, 340, 46);
    lab_Eingabe(6)->setWordWrap(true);
    pic_Fertigstellen = new QLabel(this);
    pic_Fertigstellen->setGeometry(360, 322, 105, 29);
    lab_OK = new Bildknopf(this, pic_Fertigstellen);
    lab_OK->setGeometry(pic_Fertigstellen->geometry());
    lab_OK->setText(QStringLiteral("OK "));
    lab_OK->setzeFlaechen(knopfFlaeche(105, 29, true), knopfFlaeche(105, 29, false), false);
    connect(lab_OK, &Bildknopf::gedrueckt, this, &Start::lab_OK_MouseDown);
    connect(lab_OK, &Bildknopf::geklickt, this, &Start::lab_OK_Click);
    // Installed on the application so that key presses aimed at any child reach eventFilter first.
    qApp->installEventFilter(this);
}

Start::~Start() = default;

void Start::Form_Load()
{
    if (Naht::ersetzt("Start.Form_Load"))
        return;
    // Every later read and write goes to IniPfad, so it is set before anything else.
    IniPfad = Haupt::IniDatei;
    const QString sprache = LeseLocaleInfo(0x1001);
    // "French" gives 2, "German" gives 0, and any other language gives 1 (English).
    const int vorwahl = sprache == QLatin1String("French") ? 2 : (sprache == QLatin1String("German") ? 0 : 1);
    Steuer::waehle(opt_Sprache(vorwahl));
    // An empty or missing key leaves the field as it is instead of filling it with nothing.
    auto textLaden = [this](const QString& sektion, const QString& schluessel, QLineEdit* ziel) {
        const QString wert = Ini::text(sektion, schluessel, QString(), IniPfad);
        if (!wert.isEmpty())
            ziel->setText(wert);
    };
    textLaden(QStringLiteral("Briefkopf"), QStringLiteral("Name"), txt_Name);
    textLaden(QStringLiteral("Briefkopf"), QString::fromUtf8("Straße"), txt_Straße);
    textLaden(QStringLiteral("Briefkopf"), QStringLiteral("Ort"), txt_Ort);
    textLaden(QStringLiteral("Allgemeines"), QStringLiteral("Kurzzeichen"), txt_Kurz);
    const int ikone = Ini::zahl(QStringLiteral("Briefkopf"), QStringLiteral("Ikone"), 2, IniPfad);
    // The default 2 keeps the third button. A stored value outside 0..2 also leaves the
    // constructor's choice, which is the third button.
    if (ikone >= 0 && ikone <= 2)
        Steuer::waehle(opt_Verband(ikone));
    if (QScreen* s = screen()) {
        const QRect r = s->geometry();
        // Centres the frame, title bar included, on the dialog's screen.
        move(r.x() + (r.width() - frameGeometry().width()) / 2, r.y() + (r.height() - frameGeometry().height()) / 2);
    }
    for (int i = 1; i <= 3; ++i)
        lab_(i)->setText(t(kBitte[i - 1]));
    // Called directly, so the preselected language's texts and its Start/Sprache entry are in
    // place whether or not selecting the button above ran its handler.
    SpracheEinstellen(vorwahl);
}

void Start::SpracheEinstellen(int Nr)
{
    // Any number outside 0..2 changes nothing.
    if (Nr < 0 || Nr > 2)
        return;
    for (int i = 0; i <= 6; ++i)
        lab_Eingabe(i)->setText(t(kEingabe[i].text[Nr]));
    opt_Verband(2)->setText(t(kAndere.text[Nr]));
    Einstellungen::ErstlaufSprache = Nr;
    // Written at once, outside any Ini::Sammeln batch, so each choice rewrites the settings file.
    Ini::schreibe(QStringLiteral("Start"), QStringLiteral("Sprache"), QString::number(Nr), IniPfad);
    frm_->show();
    // Processing events may unload the dialog, so the focus is set only while this object is still
    // the one Zeiger returns.
    Ablauf::DoEvents();
    if (Zeiger() == this)
        txt_Name->setFocus();
}

void Start::opt_Sprache_Click(int Nr) { SpracheEinstellen(Nr); }

void Start::lab_OK_Click()
{
    if (Naht::ersetzt("Start.lab_OK_Click"))
        return;
    bool geschrieben = true;
    {
        Ini::Sammeln sammeln; // one rewrite of the settings file
        Ini::schreibe(QStringLiteral("Start"), QStringLiteral("Neu"), QStringLiteral("False"), IniPfad);
        Ini::schreibeText(QStringLiteral("Briefkopf"), QStringLiteral("Name"), txt_Name->text(), IniPfad);
        Ini::schreibeText(QStringLiteral("Briefkopf"), QString::fromUtf8("Straße"), txt_Straße->text(), IniPfad);
        Ini::schreibeText(QStringLiteral("Briefkopf"), QStringLiteral("Ort"), txt_Ort->text(), IniPfad);
        int ikone = 3;
        // The first checked button wins; 3 is written when none of the three is checked.
        for (int i = 0; i <= 2 && ikone == 3; ++i)
            if (opt_Verband(i)->isChecked())
                ikone = i;
        Ini::schreibe(QStringLiteral("Briefkopf"), QStringLiteral("Ikone"), QString::number(ikone), IniPfad);
        Ini::schreibeText(QStringLiteral("Allgemeines"), QStringLiteral("Kurzzeichen"), txt_Kurz->text(), IniPfad);
        geschrieben = sammeln.schreibeJetzt();
    }
    if (!geschrieben) {
        // No language table is filled yet: the text comes in the language chosen here.
        int sprache = 1;
        for (int i = 0; i <= 2; ++i)
            if (opt_Sprache(i)->isChecked())
                sprache = i;
        EinstellungenNichtGespeichert(IniPfad, Texte::TextIn(sprache, QStringLiteral("sMsgSpeichernNichtMoeglich")));
        Einstellungen::ErstlaufNichtGespeichertGemeldet = true;
    }
    // Unloads whether or not the write succeeded.
    Entladen();
}

// The pressed face stays: the click closes the dialog.
void Start::lab_OK_MouseDown() { lab_OK->zeigeGedrueckt(); }

void Start::Form_KeyDown(int KeyCode, int)
{
    // Only code 13 acts; the second argument is ignored.
    if (KeyCode == 13)
        Entladen();
}

// Key preview over every control of the dialog.
bool Start::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(o);
        // Limited to this dialog and its children while it is shown, because the filter sits on
        // the whole application.
        if (w && (w == this || isAncestorOf(w)) && !isHidden()) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (istEnter(k)) {
                Form_KeyDown(13, 0);
                // Consumed so that a focused field or a default button does not also handle the
                // Enter.
                return true;
            }
            // Esc is swallowed so that QDialog never gets to reject.
            if (k->key() == Qt::Key_Escape)
                return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Left empty so that any reject path keeps the dialog open.
void Start::reject() {}

void Start::closeEvent(QCloseEvent* e)
{
    // Accepts the close and unloads without writing the fields.
    e->accept();
    Entladen();
}

// Once shown, the focus goes from the selected flag to the name field.
void Start::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show moves the focus; later shows leave it where it is.
    if (m_fokusGesetzt)
        return;
    m_fokusGesetzt = true;
    QPointer<Start> selbst(this);
    // Deferred to the event loop so it runs after Qt has placed the initial focus; the QPointer
    // skips it if the dialog is gone by then.
    QTimer::singleShot(0, this, [selbst] {
        if (selbst)
            selbst->txt_Name->setFocus();
    });
}

// The blue band behind the heading, the bottom strip and the bee on a flower.
void Start::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0xf4, 0xf1, 0xe6));
    // The band covers rows 134 to 159 behind the heading label at 136; the bottom strip covers 313
    // to 358 behind the note and the OK button.
    g.fillRect(QRect(0, 134, width(), 26), kBand);
    g.fillRect(QRect(0, 313, width(), 46), QColor(0xe4, 0xdc, 0xc0));
    BieneAufBlume(g, QPointF(452, 96), 34, QColor(0xe0, 0x60, 0x90), QPointF(446, 36), 15);
}

void StartDialogZeigen()
{
    if (Naht::ersetzt("Start"))
        return;
    QPointer<Start> dialog = &Start::Form();
    // A dialog that is already visible is not run a second time.
    if (dialog && !dialog->isHidden())
        return;
    if (dialog)
        dialog->exec();
}
