// The first-run dialog: the language preselected from the locale, what finishing writes and in
// which order, Enter and the close button storing only the language, the fields pre-filled from
// the settings file, the flags switching the texts, and start-up calling it before the main window.
#include "../common/Testumgebung.h"

#include "main/HG.h"
#include "main/Programm.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Bildknopf.h"
#include "platform/Ini.h"
#include "platform/Meldung.h"
#include "platform/Naht.h"
#include "platform/Pfade.h"
#include "settings/StartDialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTimer>

using namespace Haupt;

namespace {
// Path of the settings file the dialog reads and writes; every check in this file compares against
// this one file.
QString ini() { return Pfade::einstellungsDatei(); }

// The settings file as "[section] key=value" lines in file order.
QStringList eintraege()
{
    // Reads the raw bytes so the decoding below can choose the encoding itself.
    const QByteArray roh = Testumgebung::leseDatei(ini());
    // Tries UTF-8 first and falls back to windows-1252 only when the bytes are not valid UTF-8. A
    // file holding "Stra\xDFe" therefore still compares as "Straße".
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(roh);
    if (utf8.hasError())
        text = QStringDecoder("windows-1252").decode(roh);
    QStringList r;
    QString sektion;
    // Splitting on '\n' and dropping '\r' makes CRLF and LF files give the same entries; the empty
    // piece after a final newline is skipped below.
    for (QString zeile : text.split(u'\n')) {
        zeile.remove(u'\r');
        // A header line only sets the section prefix and is not itself an entry. For example,
        // "[Start]\nSprache=1\n" gives exactly {"[Start] Sprache=1"}. Keys before any header get
        // an empty prefix and a leading blank.
        if (zeile.startsWith(u'[')) {
            sektion = zeile;
            continue;
        }
        if (!zeile.isEmpty())
            r << sektion + u' ' + zeile;
    }
    return r;
}

// Returns the first checked language button of indexes 0 to 2. By the expected data, 0 is German,
// 1 English and 2 French. It returns -1 when none is checked, so the comparison fails visibly.
int gewaehlteFlagge(Start& s)
{
    for (int i = 0; i <= 2; ++i)
        if (s.opt_Sprache(i)->isChecked())
            return i;
    return -1;
}

// Shows the form and waits until the window is exposed, so focus checks, key events and clicks
// reach real widgets. A timeout only warns, and the assertions that follow then report the
// failure.
Start& gezeigt()
{
    Start& s = Start::Form();
    s.show();
    if (!QTest::qWaitForWindowExposed(&s))
        qWarning("first-run dialog not exposed");
    return s;
}

// Expected heading of lab_Eingabe(0) in each language; the tests convert them with fromUtf8
// because of their accented characters.
const char* const kDeutsch = "Folgende Daten werden für die Programmausführung benötigt:";
const char* const kEnglisch = "The following data are needed for the program execution:";
const char* const kFranzoesisch = "Les données suivantes sont nécessaires pour l'exécution du programme:";
}

class TestStartDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LaufzeitEinrichten();
        Testumgebung::ohneRaiseWarnungen();
    }

    // Each test starts with a freshly prepared program and IniDatei pointing at the settings file.
    // The default locale is set to en_GB, so unless a test changes it, English (flag 1) is
    // preselected and stored.
    void init()
    {
        Testumgebung::programmVorbereiten();
        IniDatei = Pfade::einstellungsDatei();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // Drops every seam replacement and resets the locale to C, so no stub or locale leaks into the
    // next test.
    void cleanup()
    {
        ProgrammZuruecksetzen();
        Naht::alleZuruecksetzen();
        QLocale::setDefault(QLocale::c());
    }

    // German and French are recognised by language alone, whatever the country. Any other
    // language, including Swiss German (gsw) and the C locale, falls back to English.
    void vorwahl_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("flagge");
        QTest::addColumn<QString>("ueberschrift");
        QTest::newRow("de_DE") << "de_DE" << 0 << QString::fromUtf8(kDeutsch);
        QTest::newRow("de_CH") << "de_CH" << 0 << QString::fromUtf8(kDeutsch);
        QTest::newRow("fr_FR") << "fr_FR" << 2 << QString::fromUtf8(kFranzoesisch);
        QTest::newRow("fr_CA") << "fr_CA" << 2 << QString::fromUtf8(kFranzoesisch);
        QTest::newRow("en_GB") << "en_GB" << 1 << QString::fromUtf8(kEnglisch);
        QTest::newRow("es_ES") << "es_ES" << 1 << QString::fromUtf8(kEnglisch);
        QTest::newRow("gsw_CH") << "gsw_CH" << 1 << QString::fromUtf8(kEnglisch);
        QTest::newRow("C") << "C" << 1 << QString::fromUtf8(kEnglisch);
    }

    // The language of the locale is chosen and stored at once; closing the window stores
    // nothing more, and the next start shows the dialog again.
    void vorwahl()
    {
        QFETCH(QString, locale);
        QFETCH(int, flagge);
        QFETCH(QString, ueberschrift);
        // The locale must be set before Start::Form(), because preselection reads it when the form
        // is built.
        QLocale::setDefault(QLocale(locale));
        Start& s = Start::Form();
        QCOMPARE(gewaehlteFlagge(s), flagge);
        QCOMPARE(s.lab_Eingabe(0)->text(), ueberschrift);
        // The preselected language is already in the file before the dialog is ever shown.
        QCOMPARE(eintraege(), QStringList{QStringLiteral("[Start] Sprache=%1").arg(flagge)});
        QVERIFY(!s.frm_->isHidden());
        gezeigt().close();
        QVERIFY(!Start::Geladen());
        QCOMPARE(eintraege(), QStringList{QStringLiteral("[Start] Sprache=%1").arg(flagge)});
        // "Neu" is still absent, so the default -1 comes back; that absence is what makes start-up
        // show the dialog again.
        QCOMPARE(Ini::zahl("Start", "Neu", -1, ini()), -1);
    }

    void texteDerSprachen()
    {
        Start& s = Start::Form();
        QCOMPARE(s.windowTitle(), QStringLiteral("Alarix"));
        // The three prompt labels each keep their own language, whichever flag is chosen; the
        // other texts follow the en_GB default set in init().
        QCOMPARE(s.lab_(1)->text(), QString::fromUtf8("Bitte wählen Sie jetzt die Sprache. \nDie Sprache kann später im Menü ' Extras ' geändert werden."));
        QCOMPARE(s.lab_(2)->text(), QStringLiteral("Please choose the language now. \nLater on you can change the language in the menu ' Extras '."));
        QCOMPARE(s.lab_(3)->text(), QString::fromUtf8("Choisissez s'il vous plaît la langue maintenant. \nPlus tard vous pouvez changer la langue dans le menu ' Extra '."));
        QCOMPARE(s.lab_OK->text(), QStringLiteral("OK "));
        QCOMPARE(s.opt_Verband(2)->text(), QStringLiteral("other"));
        QCOMPARE(s.lab_Eingabe(2)->text(), QStringLiteral("Abbreviation (max. 3 characters)"));
        QCOMPARE(s.lab_Eingabe(6)->text(), QStringLiteral("Changes are later possible with 'Options'."));
        // Size and positions are fixed pixel values, not the result of a layout.
        QCOMPARE(s.size(), QSize(480, 359));
        QCOMPARE(s.txt_Name->geometry(), QRect(272, 166, 190, 21));
        QCOMPARE(s.txt_Kurz->geometry(), QRect(272, 196, 41, 21));
        QCOMPARE(s.opt_Sprache(2)->geometry().topLeft(), QPoint(32, 92));
        QCOMPARE(s.lab_OK->geometry().size(), QSize(105, 29));
        QCOMPARE(s.lab_OK->x(), 360);
    }

    // Finishing writes every value as typed, in order; the abbreviation takes three typed
    // characters; start-up then reads the first run as done.
    void fertigstellen()
    {
        Start& s = gezeigt();
        // Focus arrives asynchronously after showing, so the test waits for it before typing into
        // the name field.
        QTRY_VERIFY(s.txt_Name->hasFocus());
        QTest::keyClicks(s.txt_Name, QStringLiteral("Imker S"));
        // "ü" is sent as one key event carrying its text, so the stored name holds the real
        // character.
        QTest::sendKeyEvent(QTest::Click, s.txt_Name, Qt::Key_Udiaeresis, QString::fromUtf8("ü"), Qt::NoModifier);
        QTest::keyClicks(s.txt_Name, QStringLiteral("d"));
        QTest::keyClicks(s.txt_Straße, QStringLiteral("Feldweg 3"));
        QTest::keyClicks(s.txt_Ort, QStringLiteral("Oberdorf"));
        // Four characters are typed but only "ABC" is expected in the file.
        QTest::keyClicks(s.txt_Kurz, QStringLiteral("ABCD"));
        // Association option 1 becomes "Ikone=1" in the letterhead section.
        QTest::mouseClick(s.opt_Verband(1), Qt::LeftButton);
        QTest::mouseClick(s.lab_OK, Qt::LeftButton);
        QVERIFY(!Start::Geladen());
        // The order is fixed: Start section first, then letterhead, then Allgemeines. "Neu" is
        // written as the word "False".
        QCOMPARE(eintraege(), (QStringList{"[Start] Sprache=1", "[Start] Neu=False",
                                           QString::fromUtf8("[Briefkopf] Name=Imker Süd"),
                                           QString::fromUtf8("[Briefkopf] Straße=Feldweg 3"),
                                           "[Briefkopf] Ort=Oberdorf", "[Briefkopf] Ikone=1",
                                           "[Allgemeines] Kurzzeichen=ABC"}));
        // The test expects Ini::zahl to read the stored "False" as 0.
        QCOMPARE(Ini::zahl("Start", "Neu", -1, ini()), 0);
    }

    void fertigstellenLeer()
    {
        Start& s = gezeigt();
        QTest::mouseClick(s.lab_OK, Qt::LeftButton);
        // Untouched fields are written with empty values. With no letterhead in the file, option 2
        // is preselected and stored as "Ikone=2".
        QCOMPARE(eintraege(), (QStringList{"[Start] Sprache=1", "[Start] Neu=False", "[Briefkopf] Name=",
                                           QString::fromUtf8("[Briefkopf] Straße="), "[Briefkopf] Ort=",
                                           "[Briefkopf] Ikone=2", "[Allgemeines] Kurzzeichen="}));
    }

    // Finishing when the settings file cannot be written says so once, in the language chosen
    // in the dialog; when start-up could not create the settings folder (and names it in its own
    // box) finishing stays silent.
    void fertigstellenScheitert_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("ordnerFehlt");
        QTest::newRow("German") << 0 << false;
        QTest::newRow("French") << 2 << false;
        QTest::newRow("settings folder not created") << 1 << true;
    }

    void fertigstellenScheitert()
    {
        QFETCH(int, sprache);
        QFETCH(bool, ordnerFehlt);
        if (ordnerFehlt) {
            // Start-up in a home beneath a file: the settings folder cannot be made.
            Testumgebung::schreibeDatei(Testumgebung::heim() + QStringLiteral("/datei"), "x");
            // Pointing XDG_CONFIG_HOME beneath a regular file makes creating the settings folder
            // impossible.
            qputenv("XDG_CONFIG_HOME", (Testumgebung::heim() + QStringLiteral("/datei/konfig")).toLocal8Bit());
            // Replacing the "Start" seam makes Main() run this callback in place of its own dialog
            // step: it shows the dialog and finishes it with an empty form.
            Naht::ersetze(QStringLiteral("Start"), [](const QVariantList&) {
                Start& s = gezeigt();
                QTest::mouseClick(s.lab_OK, Qt::LeftButton);
                return QVariant();
            });
            // The guard restores the config home on every exit, including a failed QVERIFY, so
            // later tests get a usable folder.
            const auto zurueck = qScopeGuard([] { qputenv("XDG_CONFIG_HOME", Testumgebung::konfig().toLocal8Bit()); });
            QVERIFY(Main());
            QVERIFY(!Start::Geladen());
            QVERIFY(EinstellungsordnerFehlt);
            // No recorded box begins with the settings path, so finishing reported nothing of its
            // own.
            for (const Meldung::Eintrag& m : Meldung::Test::protokoll())
                QVERIFY2(!m.text.startsWith(IniDatei), qPrintable(m.text));
            return;
        }
        Testumgebung::schreibeDatei(ini(), "[Start]\nSprache=1\n");
        // A read-only settings file makes the write on finishing fail. The guard below gives write
        // permission back so cleanup and later tests can rewrite the file.
        QVERIFY(QFile::setPermissions(ini(), QFile::ReadOwner));
        const auto zurueck = qScopeGuard([] { QFile::setPermissions(ini(), QFile::ReadOwner | QFile::WriteOwner); });
        Start& s = gezeigt();
        QTest::mouseClick(s.opt_Sprache(sprache), Qt::LeftButton);
        QTest::keyClicks(s.txt_Name, QStringLiteral("Erna"));
        // Clears boxes recorded so far, so the count of 1 below covers only the click on OK.
        Meldung::Test::leeren();
        QTest::mouseClick(s.lab_OK, Qt::LeftButton);
        QVERIFY(!Start::Geladen());
        const QList<Meldung::Eintrag> boxen = Meldung::Test::protokoll();
        QCOMPARE(boxen.size(), 1);
        QCOMPARE(boxen[0].symbol, Meldung::Symbol::Ausruf);
        QCOMPARE(boxen[0].knoepfe, Meldung::Knoepfe::OK);
        QCOMPARE(boxen[0].titel, QStringLiteral("Alarix"));
        // The box text is the file path, a newline and the message in the language picked in the
        // dialog, not the locale's language.
        QCOMPARE(boxen[0].text, ini() + u'\n' + Texte::TextIn(sprache, QStringLiteral("sMsgSpeichernNichtMoeglich")));
        // Rules out a pass that would come from the message key translating to an empty string.
        QVERIFY(boxen[0].text != ini() + u'\n');
        // The file is unchanged byte for byte: nothing was partly written.
        QCOMPARE(Testumgebung::leseDatei(ini()), QByteArray("[Start]\nSprache=1\n"));
    }

    // A name with blanks or quotes around it comes back as typed.
    void textKommtZurueck()
    {
        Start& s = gezeigt();
        // setText bypasses key events, so leading and trailing blanks and quotes reach the fields
        // exactly.
        s.txt_Name->setText(QStringLiteral(" \"Imker\" "));
        s.txt_Ort->setText(QStringLiteral("Oberdorf "));
        QTest::mouseClick(s.lab_OK, Qt::LeftButton);
        // A new form fills its fields from the file just written, which is what proves the round
        // trip.
        Start& neu = Start::Form();
        QCOMPARE(neu.txt_Name->text(), QStringLiteral(" \"Imker\" "));
        QCOMPARE(neu.txt_Ort->text(), QStringLiteral("Oberdorf "));
    }

    // The pressed face stays: nothing restores it.
    void knopfflaeche()
    {
        Start& s = gezeigt();
        const QImage geloest = s.pic_Fertigstellen->pixmap().toImage();
        // With the click handler stubbed out, only the pressed face drawn by the button itself can
        // change the picture.
        Naht::ersetze(QStringLiteral("Start.lab_OK_Click"), [](const QVariantList&) { return QVariant(); });
        QTest::mouseClick(s.lab_OK, Qt::LeftButton);
        QVERIFY(s.pic_Fertigstellen->pixmap().toImage() != geloest);
        // The OK label never takes focus, so keyboard focus stays in the input fields.
        QCOMPARE(s.lab_OK->focusPolicy(), Qt::NoFocus);
    }

    void tasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false;
        // -1 stands for the window's close button rather than a key.
        QTest::newRow("close button") << -1 << 0 << true;
    }

    void tasten()
    {
        QFETCH(int, taste);
        QFETCH(int, mods);
        QFETCH(bool, geschlossen);
        Start& s = gezeigt();
        QTRY_VERIFY(s.txt_Name->hasFocus());
        QTest::keyClicks(s.txt_Name, QStringLiteral("Hans"));
        // close() takes the same route as the title-bar close button.
        if (taste < 0)
            s.close();
        else
            QTest::keyClick(s.txt_Name, Qt::Key(taste), Qt::KeyboardModifiers(mods));
        // Return and keypad Enter close the dialog, but Esc leaves it open.
        QCOMPARE(!Start::Geladen(), geschlossen);
        // Only the language stored at preselection remains; the typed name "Hans" is never
        // written.
        QCOMPARE(eintraege(), QStringList{"[Start] Sprache=1"});
    }

    void vorbelegung_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("zeigt");
        QTest::newRow("name") << QByteArray("[Briefkopf]\nName=Imker Nord\n") << "Name" << "Imker Nord";
        QTest::newRow("empty name") << QByteArray("[Briefkopf]\nName=\n") << "Name" << "";
        // Section and key names match regardless of case.
        QTest::newRow("case of section and key") << QByteArray("[briefkopf]\nNAME=x\n") << "Name" << "x";
        QTest::newRow("Ikone=0") << QByteArray("[Briefkopf]\nIkone=0\n") << "Ikone" << "0";
        QTest::newRow("Ikone=1") << QByteArray("[Briefkopf]\nIkone=1\n") << "Ikone" << "1";
        // An out-of-range value like 7 selects option 2, while an empty value selects option 0.
        QTest::newRow("Ikone=7") << QByteArray("[Briefkopf]\nIkone=7\n") << "Ikone" << "2";
        QTest::newRow("Ikone=") << QByteArray("[Briefkopf]\nIkone=\n") << "Ikone" << "0";
        // Prefilling shows a stored four-character abbreviation unchanged, even though typing
        // keeps only three.
        QTest::newRow("Kurzzeichen=ABCD") << QByteArray("[Allgemeines]\nKurzzeichen=ABCD\n") << "Kurz" << "ABCD";
        // A windows-1252 byte 0xDF in both key and value still fills the street field with "ß".
        QTest::newRow("Windows-1252") << QByteArray("[Briefkopf]\nStra\xDF" "e=Hauptstra\xDF" "e 1\n") << "Strasse"
                                      << QString::fromUtf8("Hauptstraße 1");
        QTest::newRow("200 characters") << QByteArray("[Briefkopf]\nOrt=") + QByteArray(200, 'o') + "\n" << "Ort"
                                        << QString(200, u'o');
    }

    void vorbelegung()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, feld);
        QFETCH(QString, zeigt);
        // The file must exist before Start::Form(), because prefilling happens when the form is
        // built.
        Testumgebung::schreibeDatei(ini(), datei);
        Start& s = Start::Form();
        QString ist;
        if (feld == QLatin1String("Name"))
            ist = s.txt_Name->text();
        else if (feld == QLatin1String("Kurz"))
            ist = s.txt_Kurz->text();
        else if (feld == QLatin1String("Strasse"))
            ist = s.txt_Straße->text();
        else if (feld == QLatin1String("Ort"))
            ist = s.txt_Ort->text();
        else
            for (int i = 0; i <= 2; ++i)
                if (s.opt_Verband(i)->isChecked())
                    ist = QString::number(i);
        QCOMPARE(ist, zeigt);
    }

    // A flag switches the texts at once and stores its language before finishing.
    void flaggen()
    {
        Start& s = gezeigt();
        QTRY_VERIFY(s.txt_Name->hasFocus());
        QTest::keyClicks(s.txt_Name, QStringLiteral("Hans"));
        for (int mal = 0; mal < 3; ++mal)
            QTest::mouseClick(s.opt_Sprache(2), Qt::LeftButton, {}, QPoint(8, 17));
        QVERIFY(s.opt_Sprache(2)->isChecked());
        QCOMPARE(s.txt_Name->text(), QStringLiteral("Hans"));
        QCOMPARE(s.lab_Eingabe(0)->text(), QString::fromUtf8(kFranzoesisch));
        QCOMPARE(s.lab_Eingabe(4)->text(), QString::fromUtf8("Localité"));
        QCOMPARE(s.opt_Verband(2)->text(), QStringLiteral("l'autres"));
        // The language is stored as soon as the flag is clicked, before OK.
        QCOMPARE(Ini::text("Start", "Sprache", "?", ini()), QStringLiteral("2"));
        QTest::mouseClick(s.opt_Sprache(0), Qt::LeftButton, {}, QPoint(8, 17));
        QCOMPARE(s.lab_Eingabe(0)->text(), QString::fromUtf8(kDeutsch));
        QCOMPARE(Ini::text("Start", "Sprache", "?", ini()), QStringLiteral("0"));
        // The English prompt keeps its English text even while German is selected.
        QCOMPARE(s.lab_(2)->text().left(31), QStringLiteral("Please choose the language now."));
    }

    // The dialog centres itself on the screen.
    void mittig()
    {
        Start& s = gezeigt();
        const QRect schirm = s.screen()->geometry();
        // A tolerance of 2 pixels allows for integer rounding when centring.
        QVERIFY(qAbs(s.frameGeometry().center().x() - schirm.center().x()) <= 2);
        QVERIFY(qAbs(s.frameGeometry().center().y() - schirm.center().y()) <= 2);
    }

    // Shown by start-up, the dialog runs modally until it is finished.
    void modal()
    {
        bool warModal = false;
        // The timer fires inside the event loop that StartDialogZeigen() runs. It records whether
        // the dialog is the active modal widget, then clicks OK so that call can return.
        QTimer::singleShot(50, [&warModal] {
            Start* s = Start::Zeiger();
            warModal = s && QApplication::activeModalWidget() == s;
            if (s)
                QTest::mouseClick(s->lab_OK, Qt::LeftButton);
        });
        StartDialogZeigen();
        QVERIFY(warModal);
        QVERIFY(!Start::Geladen());
        QCOMPARE(Ini::zahl("Start", "Neu", -1, ini()), 0);
    }

    // Start-up without "Neu" runs the dialog once, before the main window, and takes the
    // language it stored.
    void startOhneNeu()
    {
        // Recording makes every seam call countable through Naht::protokoll().
        Naht::aufzeichnen(true);
        bool hgVorher = true;
        // The stub stands in for the dialog. It notes whether the main window was already loaded
        // and stores French, as the dialog would.
        Naht::ersetze(QStringLiteral("Start"), [&hgVorher](const QVariantList&) {
            hgVorher = HG::Geladen();
            Ini::schreibe(QStringLiteral("Start"), QStringLiteral("Sprache"), QStringLiteral("2"), IniDatei);
            return QVariant();
        });
        QVERIFY(Main());
        // The dialog step ran exactly once during start-up.
        QCOMPARE(Naht::protokoll().count(QStringLiteral("Start")), 1);
        QVERIFY(!hgVorher);
        // "Aide" shows that start-up loaded its texts in the language stored during the dialog
        // step, which ran first.
        QCOMPARE(Texte::sHilfe, QStringLiteral("Aide"));
    }
};

ALARIX_TEST_MAIN(TestStartDialog)
#include "tst_startdialog.moc"
