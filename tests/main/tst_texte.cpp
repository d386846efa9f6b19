/*
 * Tests the language tables behind the text slots. AlleSlots pairs each slot name with a pointer
 * to a global QString. SprachtabelleFuellen(sprache) writes one language's texts into those
 * globals and sets Haupt::HilfeDatei. TextIn(sprache, name) reads a single table entry without
 * touching any slot. The cases compare the filled slots with TextIn, check which texts the
 * languages share, exact strings, help-file paths, fallbacks for languages out of range and the
 * three language menu entries of the real main window. The slots are globals shared by all cases,
 * so the first case has to run before anything fills them.
 */
#include "tests/common/Testumgebung.h"

#include "main/HG.h"
#include "main/Variablen.h"
#include "main/texts/Texte.h"
#include "platform/Pfade.h"

#include <QSet>
#include <QStringList>

using namespace Texte;

namespace {

// Searches AlleSlots by name and returns that slot's variable, or nullptr when no slot has the
// name.
QString* slotNamens(const QString& name)
{
    for (const Textslot& s : AlleSlots())
        if (QLatin1String(s.name) == name)
            return s.slot;
    return nullptr;
}

// Copies every slot's current text in AlleSlots order, so two snapshots are equal only when each
// slot holds the same text as before.
QStringList schnappschuss()
{
    QStringList l;
    for (const Textslot& s : AlleSlots())
        l.append(*s.slot);
    return l;
}

// Returns the names of the slots whose three table texts satisfy the predicate, sorted so the
// result does not depend on table order.
QStringList namenMit(bool (*passt)(const QString& de, const QString& en, const QString& fr))
{
    QStringList l;
    for (const Textslot& s : AlleSlots()) {
        const QString n = QLatin1String(s.name);
        // Reads through TextIn, so this checks the tables themselves and needs no fill beforehand.
        if (passt(TextIn(Deutsch, n), TextIn(Englisch, n), TextIn(Franzoesisch, n)))
            l.append(n);
    }
    l.sort();
    return l;
}

// Takes the list by value and sorts the copy, so it can take a brace list of literals.
QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

// The one slot no table fills: every language gives it an empty text, so it appears in each "same
// text" list because an empty text equals an empty text.
const char* const NieGefuellt = "sMsgBildZuGross2";

// Checked states of the language menu items 0 to 2, indexed like the language numbers, which the
// last case relies on through erwartet[sprache].
QList<bool> sprachhaken()
{
    HG& hg = HG::Form();
    return {hg.men_Sprache(0)->isChecked(), hg.men_Sprache(1)->isChecked(),
            hg.men_Sprache(2)->isChecked()};
}

}  // namespace

class TestTexte : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing has filled a slot yet.
    void vorDerErstenTabelleIstJederSlotLeer();

    void slotsSindEindeutigUndDieProtokolltexteVollstaendig();
    void jedeTabelleFuelltAlleSlotsBisAufEinen_data();
    void jedeTabelleFuelltAlleSlotsBisAufEinen();
    void gleicheTexteNurWoDieTabellenSieVorsehen();
    void genaueTexte_data();
    void genaueTexte();
    void grenzlinienVorgabeEndetMitEinemNamen();
    void hilfedateiJeSprache_data();
    void hilfedateiJeSprache();
    void textInAusserhalbDerSprachenGibtDeutsch_data();
    void textInAusserhalbDerSprachenGibtDeutsch();
    void unbekannteSpracheLaesstDieSlotsUnveraendert();
    void wechselErsetztJedenGefuelltenSlot();
    void gleicheTabelleZweimalGibtGleicheTexte();

    // The tables on the real main window.
    void spracheKreuztIhrenMenuepunktAnUndFuellt_data();
    void spracheKreuztIhrenMenuepunktAnUndFuellt();
};

void TestTexte::vorDerErstenTabelleIstJederSlotLeer()
{
    // HG::Geladen is checked before sprachhaken, because sprachhaken goes through HG::Form().
    QVERIFY(!HG::Geladen());
    QCOMPARE(sprachhaken(), QList<bool>({false, false, false}));
    for (const Textslot& s : AlleSlots())
        QVERIFY2(s.slot->isEmpty(), s.name);
}

void TestTexte::slotsSindEindeutigUndDieProtokolltexteVollstaendig()
{
    QSet<QString> namen;
    QSet<QString*> variablen;
    for (const Textslot& s : AlleSlots()) {
        // Every slot name must begin with 's'.
        QVERIFY2(QByteArray(s.name).startsWith('s'), s.name);
        namen.insert(QLatin1String(s.name));
        variablen.insert(s.slot);
    }
    // There are exactly 248 slots. The two set sizes below prove that no name and no variable is
    // registered twice.
    QCOMPARE(AlleSlots().size(), 248);
    QCOMPARE(namen.size(), AlleSlots().size());
    QCOMPARE(variablen.size(), AlleSlots().size());
    // Spot checks that a name leads to the matching global and not just to some slot.
    QCOMPARE(slotNamens("sMeineTabelle"), &sMeineTabelle);
    QCOMPARE(slotNamens("sSpalteRasse"), &sSpalteRasse);

    // Each protocol entry pairs a name with a pointer, which must be the very pointer AlleSlots
    // registers under that name. A pair pointing at a different global fails here.
    const auto protokoll = Protokolltextslots();
    QStringList protokollNamen;
    for (const auto& p : protokoll) {
        QCOMPARE(p.second, slotNamens(p.first));
        protokollNamen.append(p.first);
    }
    const QStringList erwartet = {
        "sKlasse", "sCI", "sHI", "sDV", "sZuechter", "sKorrelationHIDV", "sHantelindex",
        "sCubitalindex", "sRasse", "sBegattung", "sBienenJeKlasse", "sNebengipfel", "sMittelwert",
        "sCubitalindexUndDiscoidalverschiebung", "sHantelindexUndDV", "sNichtGemessen",
        "sNichtImVertrauensbereich", "sUnterschrift", "sMerkmalsuntersuchungNr",
        "sAngabenZurKoenigin", "sVolk", "sBesitzerDesVolkes", "sZuchtbuch", "sBeurteilung",
        "sKoerperMerkmale", "sArbeiterinnenWurdenUntersucht", "sDrohnenWurdenUntersucht",
        "sPanzerzeichen", "sHaarlaenge", "sFilzbinden", "sHaarfarbe", "sSeite1von2", "sSeite2",
        "sMerkmalsformel", "sEntsprichtMerkmalenRasse", "sEntsprichtNichtMerkmalenRasse"};
    QCOMPARE(protokollNamen, erwartet);  // in the tables' order
}

void TestTexte::jedeTabelleFuelltAlleSlotsBisAufEinen_data()
{
    QTest::addColumn<int>("sprache");
    QTest::newRow("Deutsch") << int(Deutsch);
    QTest::newRow("Englisch") << int(Englisch);
    QTest::newRow("Französisch") << int(Franzoesisch);
}

void TestTexte::jedeTabelleFuelltAlleSlotsBisAufEinen()
{
    QFETCH(int, sprache);
    // Clears the slots first, so a slot the table skips shows up empty instead of keeping an
    // earlier case's text.
    Testumgebung::slotsLeeren();
    SprachtabelleFuellen(sprache);

    int gefuellt = 0;
    for (const Textslot& s : AlleSlots()) {
        const QString name = QLatin1String(s.name);
        // The fill and TextIn must read the same table entry for every slot.
        QCOMPARE(*s.slot, TextIn(sprache, name));
        if (name == QLatin1String(NieGefuellt))
            QVERIFY(s.slot->isEmpty());
        else
            QVERIFY2(!s.slot->isEmpty(), s.name);
        // Counts the filled slots: with 248 slots, 247 are expected.
        gefuellt += s.slot->isEmpty() ? 0 : 1;
    }
    QCOMPARE(gefuellt, AlleSlots().size() - 1);  // all but the one never filled
}

void TestTexte::gleicheTexteNurWoDieTabellenSieVorsehen()
{
    // A cell read into the wrong column or a misread "same" shows up here.
    QCOMPARE(namenMit([](const QString& de, const QString& en, const QString&) { return en == de; }),
             sortiert({"sCI", "sHI", "sExtras", "sName", "sHantelindex", "sDetails", "sCubitalindex",
                       "sMeineTabelle", "sFormat", NieGefuellt}));
    // French may equal German only in the two info texts and the unfilled slot.
    QCOMPARE(namenMit([](const QString& de, const QString&, const QString& fr) { return fr == de; }),
             sortiert({"sInfo", "sProgrammInfo", NieGefuellt}));
    // The en != de condition keeps out slots equal in all three languages. For example,
    // NieGefuellt is empty in each, so it falls out here although fr == en.
    QCOMPARE(namenMit([](const QString& de, const QString& en, const QString& fr) {
                 return fr == en && en != de;
             }),
             sortiert({"sOptionen", "sKurzzeichenMax3Zeichen", "sTesten", "sRasse", "sDatum",
                       "sSpalteRasse", "sSeite1", "sUnterschrift", "sSeite2"}));
}

// Rows are keyed by language number 0, 1, 2 and slot. The expected texts keep their doubled inner
// spaces and trailing spaces, and the comparison is exact.
void TestTexte::genaueTexte_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("text");
    auto zeile = [](int sprache, const char* slot, const QString& text) {
        // A row is named like "2 sSeite1".
        QTest::addRow("%d %s", sprache, slot) << sprache << QString::fromLatin1(slot) << text;
    };
    // German
    zeile(0, "sBeendenAltF4", QStringLiteral("Beenden     Alt+F4"));
    zeile(0, "sMsgGeaendertWollenAenderungSpeichern",
          QStringLiteral(" ' wurde geändert. Wollen Sie die Änderung speichern."));
    zeile(0, "sMsgUmschaltenWarnung1",
          QStringLiteral("Wenn Sie jetzt zwischen ARBEITERRINNEN und DROHNEN umschalten, dann "));
    zeile(0, "sMsgDrueckenLinkeMaustasteSchieben2",
          QStringLiteral("Drücken Sie die linke Maustaste und schieben Sie das Rechteck auf Flügel "));
    zeile(0, "sOeffnenSieEinBild", QStringLiteral("...und öffnen Sie ein Bild.\""));
    zeile(0, "sMsgKlickenMenueDateiBefehl",
          QStringLiteral("Klicken Sie im Menü Datei auf den Befehl 'Bild laden'..."));
    zeile(0, "sInfoZeile1", QStringLiteral("» Messung des Cubitalindex am Bildschirm mit der Maus"));
    zeile(0, "sMsgProgrammBereitsGestartet", QStringLiteral("Alarix ist bereits gestartet."));
    zeile(0, "sSpalteNummer", QStringLiteral("Nummer"));
    zeile(0, "sArbeiterinnen", QStringLiteral("Arbeiterinnen"));
    // English
    zeile(1, "sBeendenAltF4", QStringLiteral("Exit        Alt+F4"));
    zeile(1, "sMsgDasProgrammNichtGefunden", QStringLiteral("The program could  not be found."));
    zeile(1, "sMsgZumOeffnenEinerUntersuchung",
          QStringLiteral("To open an examination first click on the line in the table and then on "
                         "“opening”."));
    zeile(1, "sOeffnenSieEinBild", QStringLiteral("...and open a picture."));
    zeile(1, "sMeineTabelle", QStringLiteral("Meine Tabelle"));
    zeile(1, "sCubitalindex", QStringLiteral("Cubitalindex"));
    zeile(1, "sJPEGDateien", QStringLiteral("JPEG files "));
    zeile(1, "sTabelleOeffnen", QStringLiteral("Open table "));
    zeile(1, "sMsgKlickenMenueDateiBefehl",
          QStringLiteral("Click on the instruction 'Load picture' in the menu File..."));
    zeile(1, "sBesitzer", QStringLiteral("Beekeeper"));
    zeile(1, "sSpalteBesitzer", QStringLiteral("Owner"));
    zeile(1, "sAbbrechenDB", QStringLiteral("Abort"));
    // French
    zeile(2, "sBeendenAltF4", QStringLiteral("Quitter      Alt+F4"));
    zeile(2, "sMsgDrueckenLinkeMaustasteSchieben2",
          QStringLiteral("Pressez sur la touche de la souris gauche et poussez le rectangle sur l' aile "));
    zeile(2, "sMsgUmschaltenWarnung2", QStringLiteral(" la liste 'AUTRES CARACTERISTIQUES' est effacée."));
    zeile(2, "sProgrammInfo", QStringLiteral("Alarix-Info"));
    zeile(2, "sSeite1", QStringLiteral("Page 1"));
    zeile(2, "sZuchtbuch", QStringLiteral("N° DSV"));
    zeile(2, "sEineSeiteCIDV", QStringLiteral("Une page: Indice Cubital et Décalage Discoîdal"));
    zeile(2, "sUeber", QStringLiteral("Plus "));
    zeile(2, "sNeueTabelleSpeichern", QStringLiteral("Enregistrer le  tableau nouveau "));
    zeile(2, "sMsgDieMessungKannNicht",
          QStringLiteral("Vous ne pouvez pas enregistrer la mesure  - des points de mesure manquent."));
    zeile(2, "sMsgStellenJeweilsBieneMerkmale",
          QStringLiteral("Reglez les caractéristiques pour une abeille et cliquez 'Reprendre'"));
    zeile(2, "sMsgDieUntersuchungKannNicht",
          QStringLiteral("L'examen ne peut pas être enregistrè, parce que 'Examen N°' manque."));
    zeile(2, "sMsgKlickenMenueDateiBefehl",
          QStringLiteral("Cliquez dans le menu Fichier sur l'ordre 'Charger une image'..."));
    zeile(2, "sBildLaden", QStringLiteral("Charger une image"));
    zeile(2, "sBildLadenTitel", QStringLiteral("Charger l'image"));
}

void TestTexte::genaueTexte()
{
    QFETCH(int, sprache);
    QFETCH(QString, slot);
    QFETCH(QString, text);
    // Looks up the variable first, so a misspelt slot name fails before any table is filled.
    QString* variable = slotNamens(slot);
    QVERIFY(variable);
    // Checks the lookup path, then the fill path into the variable, against the same expected
    // text.
    QCOMPARE(TextIn(sprache, slot), text);
    SprachtabelleFuellen(sprache);
    QCOMPARE(*variable, text);
}

void TestTexte::grenzlinienVorgabeEndetMitEinemNamen()
{
    // The boundary text is a fixed phrase per language followed by one shared name.
    const QString de = TextIn(Deutsch, "sGrenzlinienVorgabe");
    const QString en = TextIn(Englisch, "sGrenzlinienVorgabe");
    const QString fr = TextIn(Franzoesisch, "sGrenzlinienVorgabe");
    QVERIFY(de.startsWith(QStringLiteral("Grenzlinien nach ")));
    QVERIFY(en.startsWith(QStringLiteral("Limits defined by ")));
    QVERIFY(fr.startsWith(QStringLiteral("Limites définies par ")));
    // The name is whatever follows the German phrase. It must not be blank, and both other
    // languages must end with a space and that same name.
    const QString name = de.mid(QStringLiteral("Grenzlinien nach ").size());
    QVERIFY(!name.trimmed().isEmpty());
    QVERIFY(en.endsWith(QLatin1Char(' ') + name));
    QVERIFY(fr.endsWith(QLatin1Char(' ') + name));
}

void TestTexte::hilfedateiJeSprache_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Deutsch") << int(Deutsch) << "A-XD.html";
    QTest::newRow("Englisch") << int(Englisch) << "A-XE.html";
    QTest::newRow("Französisch") << int(Franzoesisch) << "A-XF.html";
}

void TestTexte::hilfedateiJeSprache()
{
    QFETCH(int, sprache);
    QFETCH(QString, datei);
    // A folder name with a space checks that the help path is kept whole.
    const QString ordner = Testumgebung::heim() + "/Programm mit Leerzeichen";
    // The folder is set only around the fill and cleared right after, yet HilfeDatei keeps the
    // folder, so the path is built during the fill.
    Pfade::setzeProgrammOrdner(ordner);
    SprachtabelleFuellen(sprache);
    // Clearing the folder keeps it from reaching later cases.
    Pfade::setzeProgrammOrdner(QString());
    QCOMPARE(Haupt::HilfeDatei, ordner + "/" + datei);
}

void TestTexte::textInAusserhalbDerSprachenGibtDeutsch_data()
{
    QTest::addColumn<int>("sprache");
    // One value below the three languages, the first one above, and one far above.
    QTest::newRow("-1") << -1;
    QTest::newRow("3") << 3;
    QTest::newRow("1000") << 1000;
}

void TestTexte::textInAusserhalbDerSprachenGibtDeutsch()
{
    QFETCH(int, sprache);
    // Any language out of range reads the German table.
    QCOMPARE(TextIn(sprache, "sMsgProgrammBereitsGestartet"), QStringLiteral("Alarix ist bereits gestartet."));
    QCOMPARE(TextIn(sprache, "sDrohnen"), QStringLiteral("Drohnen"));
    // The unfilled slot stays empty even through the fallback.
    QCOMPARE(TextIn(sprache, NieGefuellt), QString());
    // An unknown slot name gives an empty string even for a valid language.
    QCOMPARE(TextIn(Englisch, "sGibtEsNicht"), QString());
}

void TestTexte::unbekannteSpracheLaesstDieSlotsUnveraendert()
{
    // English first, so the slots hold known non-empty texts that a wrong fill would visibly
    // change.
    SprachtabelleFuellen(Englisch);
    const QStringList vorher = schnappschuss();
    const QString hilfe = Haupt::HilfeDatei;
    // Unlike TextIn, a fill with a language out of range does not fall back to German: slots and
    // help file stay as they were.
    SprachtabelleFuellen(3);
    SprachtabelleFuellen(-1);
    QCOMPARE(schnappschuss(), vorher);
    QCOMPARE(Haupt::HilfeDatei, hilfe);
}

void TestTexte::wechselErsetztJedenGefuelltenSlot()
{
    // The German snapshot must come back exactly after the switch to French and back.
    SprachtabelleFuellen(Deutsch);
    const QStringList deutsch = schnappschuss();
    SprachtabelleFuellen(Franzoesisch);
    // After the French fill every slot holds its French text, so none keeps a German leftover
    // unless both texts are equal.
    for (const Textslot& s : AlleSlots()) {
        const QString name = QLatin1String(s.name);
        QCOMPARE(*s.slot, TextIn(Franzoesisch, name));
        // Only where the French text is the German one may a German text remain.
        if (*s.slot == TextIn(Deutsch, name))
            QVERIFY2(QStringList({"sInfo", "sProgrammInfo", NieGefuellt}).contains(name), s.name);
    }
    // Switching back must restore every slot, including those French changed.
    SprachtabelleFuellen(Deutsch);
    QCOMPARE(schnappschuss(), deutsch);
}

void TestTexte::gleicheTabelleZweimalGibtGleicheTexte()
{
    // Filling the same table twice must not append or shift any text.
    SprachtabelleFuellen(Englisch);
    const QStringList einmal = schnappschuss();
    SprachtabelleFuellen(Englisch);
    QCOMPARE(schnappschuss(), einmal);
    // Reads the global directly rather than through its name, to confirm the unfilled slot is
    // still empty after two fills.
    QVERIFY(sMsgBildZuGross2.isEmpty());
}

void TestTexte::spracheKreuztIhrenMenuepunktAnUndFuellt_data()
{
    // vorher is the language set first. The last row sets German twice, so the item that stays
    // checked must remain checked.
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("hilfe");
    QTest::newRow("Englisch") << int(Deutsch) << int(Englisch) << "A-XE.html";
    QTest::newRow("Französisch") << int(Englisch) << int(Franzoesisch) << "A-XF.html";
    QTest::newRow("Deutsch") << int(Franzoesisch) << int(Deutsch) << "A-XD.html";
    QTest::newRow("Deutsch zweimal") << int(Deutsch) << int(Deutsch) << "A-XD.html";
}

void TestTexte::spracheKreuztIhrenMenuepunktAnUndFuellt()
{
    QFETCH(int, vorher);
    QFETCH(int, sprache);
    QFETCH(QString, hilfe);
    // Indexed by the language number, which needs Deutsch, Englisch and Franzoesisch to be 0, 1
    // and 2, as the rows pass them as ints.
    void (*const tabelle[3])() = {SpracheDeutsch, SpracheEnglisch, SpracheFranzoesisch};
    const QString ordner = Testumgebung::heim() + "/programm";
    Pfade::setzeProgrammOrdner(ordner);
    // Choosing vorher first makes the check mark move to the target item. The folder is set for
    // both calls and cleared only afterwards.
    tabelle[vorher]();
    tabelle[sprache]();
    Pfade::setzeProgrammOrdner(QString());

    // Exactly one item is expected to be checked, the target language's. For the row "Französisch"
    // that is {false, false, true}.
    QList<bool> erwartet = {false, false, false};
    erwartet[sprache] = true;
    QCOMPARE(sprachhaken(), erwartet);
    // The help file follows the language chosen last, inside the folder set above.
    QCOMPARE(Haupt::HilfeDatei, ordner + "/" + hilfe);
    for (const Textslot& s : AlleSlots())
        QCOMPARE(*s.slot, TextIn(sprache, QLatin1String(s.name)));
}

ALARIX_TEST_MAIN(TestTexte)
#include "tst_texte.moc"
