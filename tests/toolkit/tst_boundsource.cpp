/*
 * Exercises BoundSource, which ties label, line-edit and plain-text controls to fields of a table
 * in a question database and fills them from the current record. init builds a three-item database
 * and a window that parents the source and four controls, binds each control to a field and calls
 * refresh. Each test then moves through the records and checks the controls, and the rows read
 * straight from the file. The tests cover blank controls at either end, storing typed text when
 * the row is left, refused writes, added records, read-only use, missing files and values too long
 * to edit.
 */
#include "toolkit/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tq;

namespace {

// Selecting everything first makes the typed text replace the whole content rather than go in at
// the cursor.
void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

void typeInto(QPlainTextEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Reads row index (zero-based) of table test1 from the file itself, not through the source, so
// tests see what was written.
QVariantMap storedRow(const QString& path, int index)
{
    return fixture::rows(path, "test1").at(size_t(index));
}

} // namespace

class TestBoundSource : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boundControlsFollowEveryMove();
    void typedTextIsStoredWhenLeavingTheRow_data();
    void typedTextIsStoredWhenLeavingTheRow();
    void refusedWriteBackKeepsRowAndText();
    void addNewStoresLastAndReturns();
    void addNewLeftUntouchedStoresNothing();
    void readOnlySourceNeverWrites();
    void missingFileCannotOpen();
    void overlongValueShowsCutAndTakesNoTyping();

private:
    std::unique_ptr<fixture::Fixture> fx;
    QString path;
    std::unique_ptr<QWidget> window;
    BoundSource* source = nullptr;
    QLabel* number = nullptr;
    QLineEdit* sentence = nullptr;
    QLineEdit* order = nullptr;
    QPlainTextEdit* solution = nullptr;
};

void TestBoundSource::init()
{
    fx = std::make_unique<fixture::Fixture>();
    path = fx->questionDb("b.mdb", fixture::items(3));
    window = std::make_unique<QWidget>();
    // Every object is parented to the window, so resetting window in cleanup destroys the source
    // and controls with it.
    source = new BoundSource(window.get());
    number = new QLabel(window.get());
    sentence = new QLineEdit(window.get());
    order = new QLineEdit(window.get());
    solution = new QPlainTextEdit(window.get());
    source->setDatabaseName(path);
    source->setRecordSource("Test1");
    source->bind(number, "Sorszam");
    source->bind(sentence, "mondat");
    source->bind(order, "sorrend2");
    source->bind(solution, "felelet1");
    // refresh, called after all four binds, fills the controls from the first record.
    source->refresh();
}

void TestBoundSource::cleanup()
{
    // The window, with the source it parents, goes before the fixture that holds the database
    // file.
    window.reset();
    fx.reset();
}

void TestBoundSource::boundControlsFollowEveryMove()
{
    // After init the controls show record 1.
    QCOMPARE(number->text(), QString("1"));
    QCOMPARE(sentence->text(), fixture::item(1).sentence);
    QCOMPARE(solution->toPlainText(), fixture::item(1).solution);
    source->moveLast();
    QCOMPARE(number->text(), QString("3"));
    source->moveNext();
    // Moving past the last record sets eof and blanks every bound control.
    QVERIFY(source->eof());
    QCOMPARE(number->text(), QString());
    QCOMPARE(sentence->text(), QString());
    // findFirst with a criteria string lands on record 2, whose sorrend2 exceeds 15. Two steps
    // back from it pass the first record and reach bof, where the controls are blank again.
    source->findFirst("sorrend2 > 15");
    QCOMPARE(number->text(), QString("2"));
    source->movePrevious();
    source->movePrevious();
    QVERIFY(source->bof());
    QCOMPARE(order->text(), QString());

    fixture::Fixture empty;
    // Pointing the source at an empty database and refreshing leaves bof and eof both set.
    source->setDatabaseName(empty.questionDb("e.mdb", {}));
    source->refresh();
    QVERIFY(source->bof() && source->eof());
    QCOMPARE(number->text(), QString());
}

void TestBoundSource::typedTextIsStoredWhenLeavingTheRow_data()
{
    QTest::addColumn<QString>("leaving");
    // One row for each way of leaving the edited row.
    for (const char* how : {"moveNext", "movePrevious", "findNext", "update", "close"})
        QTest::addRow("%s", how) << QString::fromLatin1(how);
}

void TestBoundSource::typedTextIsStoredWhenLeavingTheRow()
{
    QFETCH(QString, leaving);
    source->moveNext();
    typeInto(sentence, "Typed ... sentence.");
    typeInto(solution, "Typed whole sentence.");
    // Typing alone writes nothing: the file still holds the fixture's sentence at row index 1
    // until the row is left.
    QCOMPARE(storedRow(path, 1).value("mondat").toString(), fixture::item(2).sentence);
    if (leaving == "moveNext")
        source->moveNext();
    else if (leaving == "movePrevious")
        source->movePrevious();
    else if (leaving == "findNext")
        source->findNext("szint = 3");
    else if (leaving == "update")
        source->update();
    else
        source->close();
    // Each way of leaving must store both typed fields at row index 1 and leave rows 0 and 2 as
    // they were.
    QCOMPARE(storedRow(path, 1).value("mondat").toString(), QString("Typed ... sentence."));
    QCOMPARE(storedRow(path, 1).value("felelet1").toString(), QString("Typed whole sentence."));
    QCOMPARE(storedRow(path, 0).value("mondat").toString(), fixture::item(1).sentence);
    QCOMPARE(storedRow(path, 2).value("mondat").toString(), fixture::item(3).sentence);
}

void TestBoundSource::refusedWriteBackKeepsRowAndText()
{
    const QByteArray before = fixture::fileBytes(path);
    typeInto(order, "20");   // row 2 holds 20
    typeInto(sentence, "Kept ... text.");
    // Leaving with a duplicate order key must throw a DbError of kind Refused.
    try {
        source->moveNext();
        QFAIL("a duplicate order key was stored");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::Refused);
    }
    // After the refusal the source stays at position 0, the typed text stays in the controls, and
    // the file's bytes are unchanged.
    QCOMPARE(source->recordset()->absolutePosition(), 0);
    QCOMPARE(order->text(), QString("20"));
    QCOMPARE(sentence->text(), QString("Kept ... text."));
    QCOMPARE(fixture::fileBytes(path), before);

    // With a unique key, the same move stores both edits at row index 0 and moves on to record 2.
    typeInto(order, "25");
    source->moveNext();
    QCOMPARE(number->text(), QString("2"));
    QCOMPARE(storedRow(path, 0).value("sorrend2").toInt(), 25);
    QCOMPARE(storedRow(path, 0).value("mondat").toString(), QString("Kept ... text."));
}

void TestBoundSource::addNewStoresLastAndReturns()
{
    source->moveNext();
    // addNew starts a blank record; sorszam is set through setField and the other fields by
    // typing.
    source->addNew();
    QCOMPARE(sentence->text(), QString());
    QCOMPARE(number->text(), QString());
    source->setField("sorszam", 4);
    typeInto(sentence, "Brand ... new.");
    typeInto(order, "40");
    // update stores the new record and goes back to record 2, the one shown before addNew.
    // moveLast then finds the new record last, stored at row index 3.
    source->update();
    QCOMPARE(number->text(), QString("2"));
    source->moveLast();
    QCOMPARE(number->text(), QString("4"));
    QCOMPARE(sentence->text(), QString("Brand ... new."));
    const QVariantMap stored = storedRow(path, 3);
    QCOMPARE(stored.value("sorrend2").toInt(), 40);

    source->addNew();
    source->setField("sorszam", 5);
    typeInto(sentence, "Stored by leaving.");
    // A second added record is stored by leaving it. movePrevious lands on record 3, the one
    // before record 4, where addNew was called.
    source->movePrevious();
    QCOMPARE(number->text(), QString("3"));
    QCOMPARE(storedRow(path, 4).value("mondat").toString(), QString("Stored by leaving."));
}

void TestBoundSource::addNewLeftUntouchedStoresNothing()
{
    source->addNew();
    // A blank new record left without edits adds no row, and moveNext goes on from record 1 to 2.
    source->moveNext();
    QCOMPARE(number->text(), QString("2"));
    QCOMPARE(int(fixture::rows(path, "test1").size()), 3);
}

void TestBoundSource::readOnlySourceNeverWrites()
{
    const QByteArray before = fixture::fileBytes(path);
    // After setReadOnly and refresh, typing, leaving the row and closing must all leave the file's
    // bytes as they were.
    source->setReadOnly(true);
    source->refresh();
    typeInto(sentence, "Not stored");
    source->moveNext();
    source->close();
    QCOMPARE(fixture::fileBytes(path), before);
    // Once the source is closed, moving throws a DbError.
    QVERIFY_THROWS_EXCEPTION(DbError, source->moveNext());
}

void TestBoundSource::missingFileCannotOpen()
{
    source->setDatabaseName(fx->path("none.mdb"));
    // refresh on a missing path throws a DbError, leaves the source closed and the controls blank,
    // and creates no file.
    QVERIFY_THROWS_EXCEPTION(DbError, source->refresh());
    QVERIFY(!source->isOpen());
    QCOMPARE(number->text(), QString());
    QVERIFY(!QFile::exists(fx->path("none.mdb")));
}

// Typing into a cut value would store the cut text over the whole one.
void TestBoundSource::overlongValueShowsCutAndTakesNoTyping()
{
    std::vector<QuestionRecord> rows = fixture::items(2);
    // Row index 1 gets a sentence far longer than kLongestValue and a solution exactly
    // kLongestValue long.
    rows[1].sentence = QString(50000, QLatin1Char('w'));
    rows[1].solution = QString(kLongestValue, QLatin1Char('s'));
    source->setDatabaseName(fx->questionDb("long.mdb", rows));
    source->refresh();
    QLineEdit* locked = new QLineEdit(window.get());
    locked->setReadOnly(true);   // the screen's own choice, which the source leaves alone
    source->bind(locked, "mondat");
    source->moveLast();
    // The overlong sentence shows its first kLongestValue characters plus an ellipsis (U+2026),
    // and its control is made read-only.
    QCOMPARE(sentence->text(), QString(kLongestValue, QLatin1Char('w')) + QChar(0x2026));
    QVERIFY(sentence->isReadOnly());
    QCOMPARE(solution->toPlainText(), rows[1].solution);   // at the limit: whole, and open to typing
    QVERIFY(!solution->isReadOnly());
    // Moving to a record with short values makes sentence writable again. locked, made read-only
    // by the test, stays read-only on every move.
    source->moveFirst();
    QVERIFY(!sentence->isReadOnly());
    QVERIFY(locked->isReadOnly());
    source->moveLast();
    source->moveFirst();
    QVERIFY(locked->isReadOnly());
}

QTEST_MAIN(TestBoundSource)
#include "tst_boundsource.moc"
