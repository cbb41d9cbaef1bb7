/*
 * Checks the tables of interface texts. textEntry reads an entry by its absolute number, and
 * loadText reads text number k of a language by adding the language's base to k. Each language has
 * a block with the same text numbers, 0 to 93 with gaps. The tests check exact wording and that
 * the blocks line up. They also check that numbers outside the blocks give empty strings, that
 * texts 200 to 999 exist in all four languages or none, and that every entry in the TextBlock
 * ranges is reachable through loadText.
 */
#include "text/textblocks.h"
#include "text/texttable.h"

#include <QtTest>

using namespace tq;

namespace {

// The four language bases, used to loop over every language.
const int bases[] = {English, Hungarian, Spanish, French};

// These tests walk the text numbers themselves, names or not.
QString numbered(int k, int langBase)
{
    // Casts any int to TextId, named or not, so out-of-range numbers reach loadText.
    return loadText(static_cast<TextId>(k), langBase);
}

// Text numbers that hold an entry in every block; 23, 24 and 69 to 73 are free.
bool holdsEntry(int k)
{
    // For example 23 and 70 give false, while 22, 25 and 93 give true; 94 and above lies outside
    // every block.
    return (k >= 0 && k <= 22) || (k >= 25 && k <= 68) || (k >= 74 && k <= 93);
}

} // namespace

class TstTextTable : public QObject {
    Q_OBJECT

private slots:
    void entryText_data();
    void entryText();
    void blocksHoldTheSameNumbers();
    void loadTextAddsLangBase();
    void laterTextsInEveryLanguage();
    void everyTextInTheTablesLoads();
    void outsideTheTableIsEmpty_data();
    void outsideTheTableIsEmpty();
    void frenchHasNoCodePageLookAlikes();
};

void TstTextTable::entryText_data()
{
    // Each row holds an absolute entry number and its exact text. The comparison is character for
    // character, ampersand marks and spacing included.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");

    // Rows are grouped by language, each group's numbers lying in that language's block.
    QTest::addRow("en OK") << 16 << QStringLiteral("&OK");
    QTest::addRow("en Restart") << 19 << QStringLiteral("Re&start");
    QTest::addRow("en missing file") << 33
        << QStringLiteral("The question database file is missing or cannot be read.");
    QTest::addRow("en failed items unsaved") << 37
        << QStringLiteral("The failed items cannot be saved: the database file cannot be written. The test goes on.");
    QTest::addRow("en title") << 81 << QStringLiteral("Tetraquiz English");
    QTest::addRow("en quotes") << 95
        << QStringLiteral("This record doesn't exist. Press \"Enter\" or click the \"Next\" button again.");
    QTest::addRow("en last record") << 96
        << QStringLiteral("You have reached the last record. Unless you change the settings (Settings: Level/Topic), "
                          "change the task (Tasks: Test) or close the task (Close), this exercise is going to restart.");
    QTest::addRow("en search") << 102
        << QStringLiteral("Search: (You can search for the following fields: sorszam, a, b, c, d, felelet1, felelet2; "
                          "the search string -- unless it is a number -- must be put between quotation marks.)");
    QTest::addRow("en relative clauses") << 106 << QStringLiteral("Re&lative clauses");

    QTest::addRow("hu EXIT") << 117 << QStringLiteral("KILÉ&P");
    QTest::addRow("hu find first") << 129 << QStringLiteral("Kere&s (első)");
    QTest::addRow("hu tenses") << 159 << QStringLiteral("Igeid&ők használata");
    QTest::addRow("hu title") << 181 << QStringLiteral("Tetraquiz English");
    QTest::addRow("hu quotes") << 195
        << QStringLiteral("Nincs ilyen sorszámú rekord. Nyomja le újra az \"Enter\" billentyűt, vagy kattintson a "
                          "\"Következő\" gombra.");
    QTest::addRow("hu last record") << 196
        << QStringLiteral("Ez volt az utolsó rekord. Ha nem változtatja meg a beállítást (Beállítások: Szint/Téma) "
                          "vagy az üzemmódot (Üzemmód: Teszt), és nem zárja le ezt a feladatot (Bezár), a gyakorlat "
                          "újra kezdődik elölről.");
    QTest::addRow("hu search") << 202
        << QStringLiteral("Keres: (A következő mezőkre lehet keresni: sorszam, a, b, c, d, felelet1, felelet2. Ha nem "
                          "számról van szó, a keresett elemet idézőjelek közé kell tenni.)");

    QTest::addRow("es OK") << 216 << QStringLiteral("&ACEPTAR");
    QTest::addRow("es Last") << 226 << QStringLiteral("&Último");
    QTest::addRow("es auxiliaries") << 260 << QStringLiteral("Verbo &auxiliares");
    QTest::addRow("es quotes") << 295
        << QStringLiteral("Aquí falta una oración. Vuelva a pulsar \"Enter\" , o hacer click sobre el botón  "
                          "\"Siguiente\" .");
    QTest::addRow("es last record") << 296
        << QStringLiteral("Ésta ha sido la última oración. Si no se elige una nueva opción (Opciones: Nivel/Tema) ni "
                          "otra actividad (Actividades: Test), y no se cierra esta actividad (Cerrar), el ejercicio va "
                          "a reiniciarse.");
    QTest::addRow("es search") << 302
        << QStringLiteral("Buscar: (La función búsqueda puede aplicarse en los siguientes campos: sorszam, a, b, c, d, "
                          "felelet1, felelet2. A menos que se busque un número, el elemento buscado debe ponerse entre "
                          "comillas.)");
    QTest::addRow("es more information") << 304
        << QStringLiteral("Si desea recibir más információn sobre el programa, haga click aquí:");

    QTest::addRow("fr About") << 346 << QStringLiteral("&À propos de ...");
    QTest::addRow("fr Parameters") << 350 << QStringLiteral("&Paramètres...");
    QTest::addRow("fr gerund") << 363 << QStringLiteral("Infinitif/&Gerondif/Participe");
    QTest::addRow("fr last record short") << 393 << QStringLiteral("C'est la dernière fiche:");
    QTest::addRow("fr first record") << 394 << QStringLiteral("C'est la première fiche.");
    QTest::addRow("fr quotes") << 395
        << QStringLiteral("Cette fiche n'existe pas. Pressez \"Enter\" ou cliquez de nouveau sur le bouton \"Suivant\".");
    QTest::addRow("fr last record") << 396
        << QStringLiteral("Vous venez d'atteindre la dernière fiche. À moins que vous ne changiez d'option (Options: "
                          "Niveau/Sujet/Point de départ) ou d'activité (Activité: Test), ou vous ne quittiez cette "
                          "activité (Fermer), on va recommencer l'exercice par la première fiche.");
    QTest::addRow("fr no match") << 398
        << QStringLiteral("Il n'y a pas de phrases sur ce sujet. Choisissez un autre..");
    QTest::addRow("fr failed items link") << 399 << QStringLiteral("Si vous voulez voir vos erreurs, cliquez ici.");
    QTest::addRow("fr last item") << 400 << QStringLiteral("Vous venez d'atteindre la dernière fiche.");
    QTest::addRow("fr search") << 402
        << QStringLiteral("Rechercher: (On peut rechercher sur les champs suivants: sorszam, a, b, c, d, felelet1, "
                          "felelet2; le texte cherché -- à moins qu'il ne soit le numéro d'ordre de la fiche -- doit "
                          "être mis entre gillemets.)");
    QTest::addRow("fr About title") << 405 << QStringLiteral("À propos de");
    QTest::addRow("fr relative clauses") << 406 << QStringLiteral("Propositions &rélatives");
}

void TstTextTable::entryText()
{
    QFETCH(int, entry);
    QFETCH(QString, expected);
    QCOMPARE(textEntry(entry), expected);
}

void TstTextTable::blocksHoldTheSameNumbers()
{
    // Every block holds the same text numbers; everything else, gaps between blocks included, is empty.
    for (int entry = -1; entry <= 420; ++entry) {
        bool expected = false;
        for (int base : bases)
            expected = expected || (entry >= base && entry <= base + 93 && holdsEntry(entry - base));
        // The check holds when an expected entry has text or an unexpected one is empty; a failure
        // names the entry.
        QVERIFY2(textEntry(entry).isEmpty() != expected, qPrintable(QStringLiteral("entry %1").arg(entry)));
    }
}

void TstTextTable::loadTextAddsLangBase()
{
    for (int base : bases) {
        // For every base and every text number from 0 to 93, loadText must equal textEntry at k
        // plus base. The free numbers are included, where both sides are empty.
        for (int k = 0; k <= 93; ++k)
            QCOMPARE(numbered(k, base), textEntry(k + base));
    }
    // One named TextId is checked against its Spanish wording.
    QCOMPARE(loadText(TextId::PracticeTask, Spanish), QStringLiteral("&Ejercicio"));
}

void TstTextTable::laterTextsInEveryLanguage()
{
    // A text added later must be there in all four languages, or in none.
    for (int k = 200; k <= 999; ++k) {
        const bool inEnglish = !numbered(k, English).isEmpty();
        for (int base : bases)
            QVERIFY2(numbered(k, base).isEmpty() != inEnglish,
                     qPrintable(QStringLiteral("text %1, base %2").arg(k).arg(base)));
    }
    // The range is closed on both sides: 199 and 1000 give nothing in English.
    QVERIFY(numbered(199, English).isEmpty());
    QVERIFY(numbered(1000, English).isEmpty());
}

void TstTextTable::everyTextInTheTablesLoads()
{
    // A text written into a table but out of loadText's reach shows as nothing.
    const std::pair<int, textblocks::TextBlock> blocks[] = {{English, textblocks::englishBlock()},
                                                             {Hungarian, textblocks::hungarianBlock()},
                                                             {Spanish, textblocks::spanishBlock()},
                                                             {French, textblocks::frenchBlock()}};
    // Walks each block from first up to, but not including, last. Each entry's text, decoded from
    // UTF-16, is compared with loadText at the entry's k and that block's base.
    for (const auto& [base, block] : blocks)
        for (const textblocks::TextEntry* e = block.first; e != block.last; ++e)
            QVERIFY2(numbered(e->k, base) == QString::fromUtf16(e->text),
                     qPrintable(QStringLiteral("text %1, base %2").arg(e->k).arg(base)));
}

void TstTextTable::outsideTheTableIsEmpty_data()
{
    // Each row pairs a text number with a base, and the result must be empty.
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("langBase");

    // k beyond a block must not reach into a neighbouring block.
    QTest::addRow("k 100 of English") << 100 << int(English);
    QTest::addRow("k 94 of Hungarian") << 94 << int(Hungarian);
    QTest::addRow("k -1 of French") << -1 << int(French);
    QTest::addRow("k -100 of Spanish") << -100 << int(Spanish);
    // A very large k must give an empty string rather than reach any table.
    QTest::addRow("huge k") << 1000000 << int(French);
    // The last two rows use bases named as unset and unknown. Even text numbers that every block
    // holds, 16 and 0, must give nothing with them.
    QTest::addRow("language not set") << 16 << 0;
    QTest::addRow("unknown language") << 0 << 17;
}

void TstTextTable::outsideTheTableIsEmpty()
{
    QFETCH(int, k);
    QFETCH(int, langBase);
    QVERIFY(numbered(k, langBase).isEmpty());
}

void TstTextTable::frenchHasNoCodePageLookAlikes()
{
    // The characters that no French text may contain.
    const QString lookAlikes = QStringLiteral("čŔŕę");
    // Covers text numbers 0..93 only; the free numbers give empty strings, which pass.
    for (int k = 0; k <= 93; ++k) {
        const QString text = numbered(k, French);
        for (QChar c : lookAlikes)
            QVERIFY2(!text.contains(c), qPrintable(QStringLiteral("French text %1: %2").arg(k).arg(text)));
    }
}

QTEST_APPLESS_MAIN(TstTextTable)
#include "tst_texttable.moc"
