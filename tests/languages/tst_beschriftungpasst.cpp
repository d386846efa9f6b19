// Every caption fits its control in every language: labels, buttons, option buttons, check boxes,
// frame titles and pick-list entries of the windows, measured in the control's own font; the
// results window's column heads and the wing lists' widest rows fit too, and no control overlaps
// a visible sibling.
#include "../common/Testumgebung.h"

#include "languages/Beschriften.h"
#include "main/Fluegelrechnung.h"
#include "main/HG.h"
#include "main/Info.h"
#include "main/MessHilfe.h"
#include "record/Drucken_.h"
#include "languages/Uebersetz.h"
#include "main/Merkmalsauswertung.h"
#include "main/Merkmalseingabe.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildknopf.h"
#include "platform/Pfade.h"
#include "platform/Steuer.h"
#include "platform/Zahlen.h"
#include "results/DB.h"
#include "settings/Optionen.h"
#include "settings/StartDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <cmath>

namespace {

// Room a caption needs beyond its text, in the control's style.
int knopfRand(const QPushButton* b)
{
    // Adds the style's button margin to twice the default frame width, one frame for each side,
    // and asks both metrics for this button so that the style the button uses is the one measured.
    const QStyle* s = b->style();
    return s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

// Qt::TextShowMnemonic means an "&" that marks a shortcut letter takes no width, so "&OK" measures
// like "OK" and "&&" like a single "&".
int textBreite(const QWidget* w, const QString& text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The window and the way down to the control, for the failure message.
QString beschreibung(const QWidget* w)
{
    // Gives the class name, then the object name if one is set, then the position in the top-level
    // window's coordinates and the size, as in "QPushButton cmdOK at 10,20 (75 x 23)".
    QString weg = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        weg += u' ' + w->objectName();
    const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
    return weg + QStringLiteral(" at %1,%2 (%3 x %4)").arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
}

// One failure per caption that does not fit: "control: text (needs n, has m)".
QStringList zuEng(const QWidget* fenster)
{
    QStringList fehler;
    // Texts that are empty or only blanks are never reported, and a text passes when it needs
    // exactly the room it has, because only braucht > hat fails.
    auto pruefe = [&fehler](const QWidget* w, const QString& text, int braucht, int hat) {
        if (!text.trimmed().isEmpty() && braucht > hat)
            fehler << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(beschreibung(w), text).arg(braucht).arg(hat);
    };
    // findChildren is recursive and nothing here filters on visibility, so hidden controls and
    // those in nested containers are checked too.
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // A wrapping label can't be too narrow, only too short: the wrapped text is laid into
            // the label's contents width and its height is compared. A label that doesn't wrap is
            // compared by the width of its size hint.
            if (l->wordWrap()) {
                const QRect platz = l->contentsRect();
                const QRect noetig = l->fontMetrics().boundingRect(platz, int(l->alignment()) | Qt::TextWordWrap, l->text());
                pruefe(l, l->text(), noetig.height(), platz.height());
            } else {
                pruefe(l, l->text(), l->sizeHint().width(), l->width());
            }
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            // A push button is measured from its text plus the style margins from knopfRand, not
            // from its size hint.
            pruefe(b, b->text(), textBreite(b, b->text()) + knopfRand(b), b->width());
        } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            // The static_cast holds because both checked classes derive from QAbstractButton.
            const auto* k = static_cast<const QAbstractButton*>(w);
            pruefe(k, k->text(), k->sizeHint().width(), k->width());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            pruefe(g, g->title(), g->minimumSizeHint().width(), g->width());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            // The edit field's width comes from the style for the combo's present rectangle, which
            // initFrom copies. Every entry is measured against it, so the longest entry must fit
            // even when another one is selected.
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            const int feld = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
            for (int i = 0; i < c->count(); ++i)
                pruefe(c, c->itemText(i), textBreite(c, c->itemText(i)), feld);
        }
    }
    return fehler;
}

// Whether a lies over b by design: a picture button's caption over its face, a thin frame line,
// or a picture without text that carries the controls lying on it.
bool gewollt(const QWidget* a, const QWidget* b)
{
    // Both orders of the pair are tried, so the answer doesn't depend on which control comes
    // first.
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if (const auto* k = qobject_cast<const Bildknopf*>(x); k && k->flaeche() == y)
            return true;
        // Any QFrame counts here, and so do labels because QLabel derives from QFrame. A control 2
        // px or less in either direction is taken as a line.
        if (qobject_cast<const QFrame*>(x) && (x->width() <= 2 || x->height() <= 2))
            return true;
        if (const auto* l = qobject_cast<const QLabel*>(x); l && l->text().isEmpty() && !l->pixmap().isNull())
            return true;
    }
    return false;
}

// Takes only the direct children that are not explicitly hidden, and leaves out child widgets that
// are windows of their own, such as dialogs parented here. isHidden doesn't depend on whether the
// window itself is shown.
QList<const QWidget*> sichtbareKinder(const QWidget* e)
{
    QList<const QWidget*> kinder;
    for (const QObject* o : e->children())
        if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isHidden() && !static_cast<const QWidget*>(o)->isWindow())
            kinder << static_cast<const QWidget*>(o);
    return kinder;
}

// What a control covers in its parent: its rectangle, or for a plain container that paints
// nothing itself the rectangles of its visible controls.
QList<QRect> flaechen(const QWidget* w)
{
    // Only an exact QWidget that doesn't fill its background is opened up; any subclass covers its
    // whole rectangle. A child's geometry is relative to the container, so it is shifted by the
    // container's pos: a container at 10,20 with a child at 5,5 gives 15,25. An empty container
    // covers nothing.
    if (qstrcmp(w->metaObject()->className(), "QWidget") != 0 || w->autoFillBackground())
        return {w->geometry()};
    QList<QRect> r;
    for (const QWidget* k : sichtbareKinder(w))
        for (const QRect& f : flaechen(k))
            r << f.translated(w->pos());
    return r;
}

bool ueberdecken(const QWidget* a, const QWidget* b)
{
    // QRect::intersects needs a shared pixel, so controls that only touch don't overlap: 0,0 10x10
    // and 10,0 10x10 pass.
    for (const QRect& x : flaechen(a))
        for (const QRect& y : flaechen(b))
            if (x.intersects(y))
                return true;
    return false;
}

// One failure per pair of visible sibling controls that overlap. The parts Qt builds inside its
// own controls (tab bars, scroll areas, pick lists) are theirs to arrange.
QStringList ueberlappungen(const QWidget* fenster)
{
    QStringList fehler;
    // The window itself and every descendant except the four skipped kinds act as parents. The
    // skipped controls are still compared as children of their own parent; only their insides go
    // unchecked.
    QList<const QWidget*> eltern = {fenster};
    for (const QWidget* w : fenster->findChildren<QWidget*>())
        if (!qobject_cast<const QTabBar*>(w) && !qobject_cast<const QAbstractScrollArea*>(w)
            && !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QAbstractSpinBox*>(w))
            eltern << w;
    for (const QWidget* e : eltern) {
        const QList<const QWidget*> kinder = sichtbareKinder(e);
        // Each unordered pair of siblings is compared once, because j starts after i.
        for (qsizetype i = 0; i < kinder.size(); ++i)
            for (qsizetype j = i + 1; j < kinder.size(); ++j)
                if (!gewollt(kinder[i], kinder[j]) && ueberdecken(kinder[i], kinder[j]))
                    fehler << QStringLiteral("%1 overlaps %2").arg(beschreibung(kinder[i]), beschreibung(kinder[j]));
    }
    return fehler;
}

// One failure per column of the results window whose head (its wider line) does not fit.
QStringList kopfZuEng(const DB& db)
{
    QStringList fehler;
    const QHeaderView* kopf = db.Grid->horizontalHeader();
    // The header margin is counted on both sides of the text.
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    for (int i = 0; i < db.Data1->columnCount(); ++i) {
        const QString text = db.Data1->headerData(i, Qt::Horizontal).toString();
        // QFontMetrics::size treats newlines as line breaks, so a head of two lines is measured by
        // its wider line.
        const int braucht = kopf->fontMetrics().size(0, text).width() + rand;
        if (braucht > kopf->sectionSize(i))
            fehler << QStringLiteral("column %1: \"%2\" needs %3 px, has %4").arg(i).arg(text).arg(braucht).arg(kopf->sectionSize(i));
    }
    return fehler;
}

void sprachenTabelle(int sprache)
{
    // Language 0 is German, 1 English and 2 French. Any other value falls back to German.
    switch (sprache) {
    case 1: Texte::SpracheEnglisch(); break;
    case 2: Texte::SpracheFranzoesisch(); break;
    default: Texte::SpracheDeutsch(); break;
    }
}

// HG is reused as it stands, and Optionen is returned for any name not listed here. The other
// windows are unloaded and made anew. DB is also shown, and Start is given the language number
// directly. The row name "Uebersetz" maps to the class Übersetz.
QWidget* fensterNamens(const QString& name, int sprache)
{
    if (name == QLatin1String("HG"))
        return &HG::Form();
    if (name == QLatin1String("Info")) {  // loaded anew: it takes its texts when it is loaded
        Info::Entladen();
        return &Info::Form();
    }
    if (name == QLatin1String("MessHilfe")) {
        MessHilfe::Entladen();
        return &MessHilfe::Form();
    }
    if (name == QLatin1String("Drucken_")) {
        Drucken_::Entladen();
        return &Drucken_::Form();
    }
    if (name == QLatin1String("Uebersetz")) {
        Übersetz::Entladen();
        return &Übersetz::Form();
    }
    if (name == QLatin1String("DB")) {
        DB::Entladen();
        DB& db = DB::Form();
        db.show();
        return &db;
    }
    if (name == QLatin1String("Start")) {  // it carries its own texts, set by its language buttons
        Start::Entladen();
        Start& s = Start::Form();
        s.SpracheEinstellen(sprache);
        return &s;
    }
    return &Optionen::Form();
}

} // namespace

// Each _data function feeds rows to the test of the same name. The windows come from Form() and
// are shared between rows, so tests that change program state (drone mode, database path, wing
// lists) set it back at their end.
class TestBeschriftungPasst : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LaufzeitEinrichten();
        Haupt::IniDatei = Pfade::einstellungsDatei();
        // The settings file gets Neu=0 under [Start], and a results file with one row, number
        // "001", is made and registered as the program's database.
        Testumgebung::schreibeDatei(Haupt::IniDatei, "[Start]\nNeu=0\n");
        Haupt::Datenbank = Pfade::wabenhofOrdner() + QStringLiteral("/Passt.wdb");
        QVERIFY(Testumgebung::ergebnisdatei(Haupt::Datenbank, {{"001", "2024-05-01 10:00:00"}}));
        Testumgebung::registrieren(Haupt::Datenbank);
    }

    void cleanupTestCase() { ProgrammZuruecksetzen(); }

    void passt_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("fenster");
        // Three languages times eight windows make 24 rows, named like "English, DB". The index s
        // is passed on and matches the cases of sprachenTabelle.
        const char* sprachen[] = {"German", "English", "French"};
        for (int s = 0; s < 3; ++s)
            for (const char* f : {"HG", "Optionen", "Info", "MessHilfe", "Drucken_", "Uebersetz", "DB", "Start"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(sprachen[s]), QLatin1String(f))))
                    << s << QString::fromLatin1(f);
    }

    // The result boxes of the body characteristics hold their longest texts.
    void ergebnisfelderPassen_data()
    {
        QTest::addColumn<bool>("drohnen");
        QTest::newRow("workers") << false;
        QTest::newRow("drones") << true;
    }

    void ergebnisfelderPassen()
    {
        QFETCH(bool, drohnen);
        HG& hg = HG::Form();
        // Drone mode is set before MerkmaleAnzeigen so the boxes show the drone layout when they
        // are measured.
        Haupt::Drohnen = drohnen;
        MerkmaleAnzeigen();
        // Each distribution adds up to 100: 4 x 25, 33+33+34, and 100+0+0.
        const QList<int> vier = {25, 25, 25, 25}, drei = {33, 33, 34}, einer = {100, 0, 0};
        QList<QPair<QLineEdit*, QString>> faelle;
        if (drohnen) {
            faelle << qMakePair(hg.txt_ErgebnisPanzer, Merkmale::Prozentzeile({"O=", "I=", "1R=", "2R="}, vier, 100))
                   << qMakePair(hg.txt_ErgebnisHaar, Merkmale::Prozentzeile({"gr=", "br=", "ge=", "sch="}, vier, 100));
        } else {
            faelle << qMakePair(hg.txt_ErgebnisPanzer, Merkmale::Prozentzeile({"O=", "E=", "1R=", "2R="}, vier, 100));
            // For workers, both distributions go into both the hair box and the felt box, which
            // with the armour case gives five cases; drones give two.
            for (const QList<int>& z : {drei, einer})
                faelle << qMakePair(hg.txt_ErgebnisHaar, Merkmale::Prozentzeile({"k=", "m=", "l="}, z, 100))
                       << qMakePair(hg.txt_ErgebnisFilz, Merkmale::Prozentzeile({"F=", "ff=", "f="}, z, 100));
        }
        QStringList fehler;
        for (const auto& [feld, text] : faelle) {
            QStyleOptionFrame opt;
            opt.initFrom(feld);
            // The frame width is set in the option because the style's contents rectangle for a
            // line edit is taken inside that frame.
            opt.lineWidth = feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, feld);
            const int platz = feld->style()->subElementRect(QStyle::SE_LineEditContents, &opt, feld).width() - 4;
            if (textBreite(feld, text) > platz)
                fehler << QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(textBreite(feld, text)).arg(platz);
        }
        // State is set back before the verdict, because a failing QVERIFY2 returns at once and
        // would leave drone mode on for the tests that follow.
        Haupt::Drohnen = false;
        MerkmaleAnzeigen();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }

    void urteilPasst_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("entspricht");
        const char* sprachen[] = {"German", "English", "French"};
        // Three languages times matches/doesn't give six rows.
        for (int s = 0; s < 3; ++s)
            for (bool ja : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(sprachen[s]), ja ? "matches" : "does not")))
                    << s << ja;
    }

    // The judgement box shows the whole sentence, the longest race name included, wrapped.
    void urteilPasst()
    {
        QFETCH(int, sprache);
        QFETCH(bool, entspricht);
        // The language is chosen before the sentence is built, so the Texte strings read below are
        // the ones for this row.
        sprachenTabelle(sprache);
        HG& hg = HG::Form();
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        const QString satz = (entspricht ? Texte::sEntsprichtMerkmalenRasse : Texte::sEntsprichtNichtMerkmalenRasse)
                             + QStringLiteral(" Carpatica.");
        Steuer::setzeText(hg.txt_Ergebnis, satz);
        // If the judgement box isn't a QPlainTextEdit, the cast gives null and the test stops here
        // with the message.
        auto* feld = qobject_cast<QPlainTextEdit*>(hg.txt_Ergebnis);
        QVERIFY2(feld, "the judgement box is a one-line box");
        QCOMPARE(feld->toPlainText(), satz);
        // The document margin is rounded up and taken off every side of the viewport: with margin
        // 4.0, a 200 x 50 viewport leaves 192 x 42.
        const int rand = int(std::ceil(feld->document()->documentMargin()));
        const QRect platz = feld->viewport()->rect().adjusted(rand, rand, -rand, -rand);
        // The 10000 px height leaves the wrap unbounded downwards, so only the width limits the
        // lines and the resulting height is what gets compared.
        const QRect noetig = feld->fontMetrics().boundingRect(QRect(0, 0, platz.width(), 10000), Qt::TextWordWrap, satz);
        QVERIFY2(noetig.height() <= platz.height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(satz).arg(noetig.height()).arg(platz.height())));
    }

    // The font the windows are laid out for is the application font.
    void schrift()
    {
        // The first two checks test the font the application asks for; QFontInfo checks the family
        // the font system actually resolves, here and for Verdana.
        QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QApplication::font().pointSize(), 8);
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Verdana"), 8)).family(), QStringLiteral("DejaVu Sans"));
    }

    void passt()
    {
        QFETCH(int, sprache);
        QFETCH(QString, fenster);
        sprachenTabelle(sprache);
        // The labelling routines run after the language is chosen, so reused windows such as HG
        // and Optionen carry this row's texts before they are measured.
        BeschrifteHG();
        BeschrifteMerkmale();
        BeschrifteOptionen();
        QWidget* w = fensterNamens(fenster, sprache);
        // Captions and overlaps are checked for every window; only the results window also has its
        // column heads checked.
        QStringList fehler = zuEng(w) + ueberlappungen(w);
        if (const DB* db = qobject_cast<const DB*>(w))
            fehler += kopfZuEng(*db);
        if (!fehler.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 texts do not fit in %2:\n").arg(fehler.size()).arg(fenster)
                             + fehler.join(u'\n')));
    }

    void nummernspaltePasst_data() { Testumgebung::dreiSprachen(); }

    // The results window's number column shows every number whole: the widest number of the
    // rows, and at least a number of the program's own form in its widest letters.
    void nummernspaltePasst()
    {
        QFETCH(int, sprache);
        sprachenTabelle(sprache);
        // The current database path is kept so it can be registered again once the rounds are
        // done.
        const QString passt = Haupt::Datenbank;
        const QString datei = Pfade::wabenhofOrdner() + QStringLiteral("/Nummern.wdb");
        const QStringList nummern = {"001WWW2026", "123MMM2026", "7", "WWWWWWWWWWWW"};
        // Round n uses the first n numbers: round 1 only "001WWW2026", round 4 all four including
        // the twelve W's. The dates run 2026-05-01 to 2026-05-04.
        for (int n = 1; n <= nummern.size(); ++n) {
            QList<QPair<QString, QString>> zeilen;
            for (int i = 0; i < n; ++i)
                zeilen << qMakePair(nummern[i], QStringLiteral("2026-05-0%1 10:00:00").arg(i + 1));
            // The window is unloaded and the file deleted so each round builds a fresh file with
            // exactly n rows and a fresh window that reads it.
            DB::Entladen();
            QFile::remove(datei);
            QVERIFY(Testumgebung::ergebnisdatei(datei, zeilen));
            Testumgebung::registrieren(datei);
            Haupt::Datenbank = datei;
            DB& db = DB::Form();
            db.show();
            const QHeaderView* kopf = db.Grid->horizontalHeader();
            QStyleOptionViewItem opt;
            opt.initFrom(db.Grid->viewport());
            opt.font = db.Grid->font();
            // HasDisplay makes the delegate count the cell's text in its size hint; the font is
            // the grid's own.
            opt.features |= QStyleOptionViewItem::HasDisplay;
            QStringList fehler;
            for (int i = 0; i < db.Data1->rowCount(); ++i) {
                const QModelIndex zelle = db.Data1->index(i, 0);
                const int braucht = db.Grid->itemDelegate()->sizeHint(opt, zelle).width();
                if (braucht > kopf->sectionSize(0))
                    fehler << QStringLiteral("\"%1\" needs %2 px, has %3").arg(zelle.data().toString()).arg(braucht).arg(kopf->sectionSize(0));
            }
            // Only the short numbers shown: the column still holds the program's widest form.
            const int form = QFontMetrics(db.Grid->font()).horizontalAdvance(QStringLiteral("001WWW2026"));
            if (form > kopf->sectionSize(0))
                fehler << QStringLiteral("001WWW2026 needs %1 px, has %2").arg(form).arg(kopf->sectionSize(0));
            // The other columns keep their widths.
            if (kopf->sectionSize(2) < Zahlen::twipsZuPixel(1800, Steuer::dpi()))
                fehler << QStringLiteral("column 2 has %1 px").arg(kopf->sectionSize(2));
            // The window is unloaded before the check, so it is gone even when this round fails.
            DB::Entladen();
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        }
        // The original database is registered and selected again for the tests that follow.
        Testumgebung::registrieren(passt);
        Haupt::Datenbank = passt;
    }

    void fluegellistenPassen_data() { Testumgebung::dreiSprachen(); }

    // The widest row a measured wing gives fits its list beside the vertical scroll bar, as the
    // list's own delegate measures it.
    void fluegellistenPassen()
    {
        QFETCH(int, sprache);
        sprachenTabelle(sprache);
        HG& hg = HG::Form();
        hg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hg));
        // The check for the class word shows that the widest row was built in this row's language.
        const QString zeile = Fluegelrechnung::breitesteHIDVZeile(Fluegelrechnung::Woerter::aktuelle());
        QVERIFY(zeile.contains(Texte::TextIn(sprache, QStringLiteral("sKlasse"))));
        for (int nr : {0, 1}) {
            QListWidget* liste = hg.Liste(nr);
            liste->show();
            // Only list nr and its wing are cleared, so the list holds just the 40 copies added
            // next.
            Testumgebung::listenUndFluegelLeeren({nr});
            // Forty copies overflow the list so the vertical scroll bar appears and narrows the
            // viewport. QTRY_VERIFY waits for it to show.
            liste->addItems(QStringList(40, zeile));
            QTRY_VERIFY(liste->verticalScrollBar()->isVisible());
            QStyleOptionViewItem opt;
            opt.initFrom(liste);
            opt.widget = liste;
            // The delegate measures the first row with the list's own font and style, and its
            // width is compared with the viewport, which leaves out the scroll bar.
            const QSize hint = liste->itemDelegate()->sizeHint(opt, liste->model()->index(0, 0));
            QVERIFY2(hint.width() <= liste->viewport()->width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(zeile).arg(hint.width()).arg(liste->viewport()->width())));
            // The list's right edge, in its parent's coordinates, must lie left of pic_HG's width.
            QVERIFY(liste->geometry().right() < hg.pic_HG->width());
        }
        Testumgebung::listenUndFluegelLeeren({0, 1});
    }
};

// Q_OBJECT is declared in this source file, so its moc output is included right after the entry
// point.
ALARIX_TEST_MAIN(TestBeschriftungPasst)
#include "tst_beschriftungpasst.moc"
