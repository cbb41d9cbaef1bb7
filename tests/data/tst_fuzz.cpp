// Deterministic fuzzing (fixed seeds, a few thousand cases each) of the two
// readers of outside text: the criteria parser and the bank source reader.
// Each case must end in a clean result or a clean refusal, and what is
// accepted must keep the readers' promises.
#include "data/interchange/bankformat.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/itemrows.h"
#include "data/interchange/sourcetext.h"
#include "data/criteria.h"
#include "data/database.h"
#include "data/recordset.h"
#include "fixture.h"

#include <QStringDecoder>
#include <QtTest>
#include <random>

Q_DECLARE_METATYPE(tq::interchange::Format)

using namespace tq;
using namespace tq::bank;

namespace {

constexpr int kCases = 3000;

const QStringList kColumns = {"sorszam", "szint", "mondat", "a", "b", "c", "d",
                              "felelet1", "felelet2", "kulcs1", "kulcs2", "sorrend2"};

class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    template <class T> const T& pick(const QList<T>& list) { return list.at(below(int(list.size()))); }

private:
    std::mt19937 engine_;
};

// Criteria text: a well-formed expression of one to three comparisons, then
// up to three edits with tokens of the grammar, near misses and junk.
QString criteriaText(Draw& draw)
{
    static const QStringList fields = {"sorszam", "SZINT", "Kulcs1", "kulcs2", "mondat", "sorrend2", "felelet2",
                                       "a"};
    static const QStringList ops = {"=", "<>", "<", ">", "<=", ">="};
    static const QStringList literals = {"'1'", "'a'", "'A'", "''", "\"f\"", "0", "-1", "2.5", "1e3", "3000",
                                         "'Sentence 3 has a ... here.'", "'alpha1'", "99999999999999999999"};
    static const QStringList junk = {"==", "!", "Or", "Not", "'", "\"", "(", ")", ";", "--", "/*", "%", "_",
                                     "\\", "NULL", "'x' || 'y'", "DROP TABLE test1", "nosuch", "é", "\u00a0",
                                     "\t", "\n", "And", QString(QChar(0))};
    QStringList tokens;
    const int terms = 1 + draw.below(3);
    for (int t = 0; t < terms; ++t) {
        if (t > 0)
            tokens << draw.pick(QStringList{"And", "and", "AND"});
        tokens << draw.pick(fields) << draw.pick(ops) << draw.pick(literals);
    }
    const int edits = draw.below(4);
    for (int i = 0; i < edits; ++i) {
        const int at = draw.below(int(tokens.size()));
        static const QList<QStringList> grammar = {fields, ops, literals};
        const QStringList& pool = draw.below(2) ? junk : draw.pick(grammar);
        switch (draw.below(3)) {
        case 0: tokens.insert(at, draw.pick(pool)); break;
        case 1: tokens.removeAt(at); break;
        default: tokens[at] = draw.pick(pool); break;
        }
    }
    QString text;
    for (const QString& token : tokens)
        text += token + QString(draw.below(3), QLatin1Char(' '));
    return text;
}

// Random bytes, mostly where UTF-8 is picky: continuation bytes, lead bytes
// and the edges of their ranges.
QByteArray utf8Probe(Draw& draw)
{
    static const QList<int> edges = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                     0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    QByteArray bytes;
    const int length = draw.below(9);
    for (int i = 0; i < length; ++i)
        bytes += char(draw.below(3) > 0 ? draw.pick(edges) : draw.below(256));
    return bytes;
}

QuestionRecord sample(int number)
{
    QuestionRecord r = fixture::item(number);
    r.sentence = QStringLiteral("Élan %1 ... naïve — 日本 😀").arg(number);
    return r;
}

// A well-formed source with one to three random cuts, copies or stray bytes.
QByteArray mutatedSource(Draw& draw, const QByteArray& source)
{
    static const QList<QByteArray> strays = {QByteArray(1, '\0'), "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xEF\xBF\xBD",
                                             "\xE2\x82", "\n", "\n\n", ":", "#", "sorszam: 1\n", "\xEF\xBB\xBF",
                                             QByteArray(1200, 'w')};
    QByteArray bytes = source;
    const int edits = 1 + draw.below(3);
    for (int i = 0; i < edits; ++i) {
        const int at = draw.below(int(bytes.size()) + 1);
        switch (draw.below(3)) {
        case 0:
            bytes.insert(at, draw.pick(strays));
            break;
        case 1:
            bytes.remove(at, draw.below(40));
            break;
        default:
            bytes.insert(at, bytes.mid(draw.below(int(bytes.size()) + 1), draw.below(60)));
            break;
        }
    }
    return bytes;
}

QStringList valuesOf(const QuestionRecord& r)
{
    return {r.sentence, r.a, r.b, r.c, r.d, r.solution, r.answer, r.topicGroup, r.topicKey};
}

} // namespace

class TestFuzz : public QObject {
    Q_OBJECT

private slots:
    void criteriaParserAndEngineAgree();
    void utf8CheckAgreesWithQt();
    void bankReaderRefusesOrKeepsItsPromises();
    void everyImportKeepsTheTextRule_data();
    void everyImportKeepsTheTextRule();
};

// Whatever the text, the parser returns a tree or a message; a tree names
// only real columns, and the engine's SQL selects exactly the rows that the
// in-memory rules match.
void TestFuzz::criteriaParserAndEngineAgree()
{
    fixture::Fixture fx;
    std::vector<QuestionRecord> rows = fixture::items(12);
    rows[3].topicKey = "";
    rows[4].topicGroup = "A";
    auto db = Database::open(fx.questionDb("fuzz.mdb", rows));
    auto all = db->createSnapshot("test1");
    std::vector<QVariantMap> memory;
    for (; !all->eof(); all->moveNext()) {
        QVariantMap row;
        for (const QString& field : kColumns)
            row.insert(field, all->field(field));
        memory.push_back(row);
    }

    Draw draw(20240612);
    int parsed = 0;
    for (int i = 0; i < kCases; ++i) {
        const QString text = criteriaText(draw);
        const CriteriaResult result = parseCriteria(text, kColumns);
        if (std::holds_alternative<CriteriaError>(result)) {
            QVERIFY2(!std::get<CriteriaError>(result).message.isEmpty(), qPrintable(text));
            continue;
        }
        ++parsed;
        const Criteria& criteria = std::get<Criteria>(result);
        QList<int> inMemory;
        for (const QVariantMap& row : memory) {
            if (matches(criteria, row))
                inMemory << row.value("sorszam").toInt();
        }
        all->setFilter(text);
        auto selected = all->createSnapshot();
        QList<int> bySql;
        for (; !selected->eof(); selected->moveNext())
            bySql << selected->field("sorszam").toInt();
        QVERIFY2(bySql == inMemory, qPrintable(text));
    }
    // The generator must reach the parser's success path often enough to test the engine too.
    QVERIFY2(parsed > kCases / 20, qPrintable(QString::number(parsed)));
}

void TestFuzz::utf8CheckAgreesWithQt()
{
    Draw draw(7);
    for (int i = 0; i < 4 * kCases; ++i) {
        const QByteArray bytes = utf8Probe(draw);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        QVERIFY2((firstInvalidUtf8(bytes) < 0) == !decoder.hasError(), bytes.toHex(' ').constData());
    }
}

// A mutated source is refused, or every item read from it holds only text
// that can be stored and shown, and reads back the same from its own text form.
void TestFuzz::bankReaderRefusesOrKeepsItsPromises()
{
    const QByteArray source = formatBank({sample(1), sample(2), sample(3)}).toUtf8();
    QVERIFY(readBankSource(source).errors.empty());
    Draw draw(99);
    int refused = 0;
    for (int i = 0; i < kCases; ++i) {
        const QByteArray bytes = mutatedSource(draw, source);
        const ParsedBank bank = readBankSource(bytes);
        if (!bank.errors.empty()) {
            ++refused;
            for (const SourceError& e : bank.errors)
                QVERIFY2(e.line >= 1 && e.column >= 0 && !e.message.isEmpty(), bytes.toHex().constData());
            continue;
        }
        QVERIFY2(firstInvalidUtf8(bytes) < 0, bytes.toHex().constData());
        QVERIFY(!bank.items.empty());
        for (const QuestionRecord& r : bank.items) {
            for (const QString& value : valuesOf(r)) {
                QVERIFY(!value.contains(QChar(0)));
                QVERIFY(!value.contains(QChar::ReplacementCharacter));
                QVERIFY(value.size() <= kLongestValue);
            }
        }
        const ParsedBank again = readBankSource(formatBank(bank.items).toUtf8());
        QVERIFY(again.errors.empty());
        QCOMPARE(again.items.size(), bank.items.size());
        for (std::size_t k = 0; k < bank.items.size(); ++k)
            QCOMPARE(valuesOf(again.items[k]), valuesOf(bank.items[k]));
    }
    QVERIFY(refused > 0 && refused < kCases);
}

void TestFuzz::everyImportKeepsTheTextRule_data()
{
    QTest::addColumn<interchange::Format>("format");
    for (const interchange::FormatRow& row : interchange::formatTable())
        QTest::addRow("%s", row.name) << row.format;
}

// Exports of every format with random cuts, copies and stray bytes or marks:
// whatever an import keeps (--skip-invalid) holds no character the text rule
// refuses and no word too long to wrap.
void TestFuzz::everyImportKeepsTheTextRule()
{
    QFETCH(interchange::Format, format);
    std::vector<QuestionRecord> items = {sample(1), sample(2), sample(3)};
    items[1].explanation = QStringLiteral("Why: {=~#} & <b> ]]> \\ // 50%");
    QStringList warnings;
    const QByteArray source = interchange::itemsText(format, items, warnings).toUtf8();
    static const QList<QByteArray> marks = {"\x07", "&#7;", "&#65533;", "\\", "{", "}", "=", "<", "]]>", "\\n",
                                            QByteArray(45, 'q'), "\t", "\r"};
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("bank.mdb", {}));
    interchange::ImportOptions options;
    options.format = format;
    options.skipInvalid = true;
    Draw draw(7);
    for (int i = 0; i < kCases / 40; ++i) {
        QByteArray bytes = mutatedSource(draw, source);
        bytes.insert(draw.below(int(bytes.size()) + 1), draw.pick(marks));
        QFile file(fx.path("items"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const interchange::ImportReport report = interchange::importFile(*db, file.fileName(), options, [] { return 0.5; });
        for (const interchange::Note& note : report.refused)
            QVERIFY2(note.line >= 0 && note.column >= 0 && !note.message.isEmpty(), bytes.toHex().constData());
    }
    for (const QuestionRecord& r : readQuestions(*db)) {
        for (const QString& value : {r.sentence, r.a, r.b, r.c, r.d, r.explanation}) {
            QVERIFY2(!interchange::characterFault(value), qPrintable(value));
            QVERIFY2(!interchange::longRunFault(value), qPrintable(value));
        }
    }
}

QTEST_GUILESS_MAIN(TestFuzz)
#include "tst_fuzz.moc"
