// The last net: an exception that escapes an event handler ends that event
// with a message, and the program goes on.
#include "toolkit/appcontext.h"
#include "toolkit/fileproblem.h"
#include "toolkit/guardedapplication.h"
#include "data/dberror.h"
#include "scriptedservices.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

using namespace tq;

// Needs a GuardedApplication as qApp; main builds one before running the tests.
class TestGuardedApplication : public QObject {
    Q_OBJECT

private slots:
    void escapedErrorBecomesAMessage_data();
    void escapedErrorBecomesAMessage();
    void queuedHandlerIsCaughtToo();
};

void TestGuardedApplication::escapedErrorBecomesAMessage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TextId>("text");
    QTest::addRow("damaged file") << int(DbError::Kind::Damaged) << TextId::DatabaseDamaged;
    QTest::addRow("locked file") << int(DbError::Kind::Busy) << TextId::DatabaseInUse;
    QTest::addRow("other engine error") << int(DbError::Kind::Io) << TextId::UnexpectedError;
    // -1 marks the row whose handler throws a std::runtime_error in place of a DbError.
    QTest::addRow("not an engine error") << -1 << TextId::UnexpectedError;
}

void TestGuardedApplication::escapedErrorBecomesAMessage()
{
    QFETCH(int, kind);
    QFETCH(TextId, text);

    ScriptedServices services;
    AppContext ctx(services, QString());
    ctx.state.langBase = Hungarian;
    // Points error reports at this context, so the message lands in ScriptedServices instead of a
    // real box.
    static_cast<GuardedApplication*>(qApp)->reportTo(ctx);
    QPushButton button("Start");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        // Only the first click throws; the second shows that handling goes on normally afterwards.
        if (++clicks > 1)
            return;
        if (kind < 0)
            throw std::runtime_error("out of range");
        // The engine's own text is not shown: the prompt is compared with the program's text for
        // the kind.
        throw DbError(DbError::Kind(kind), "database disk image is malformed");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(int(services.messages.size()), 1);
    QCOMPARE(services.messages.front().prompt, loadText(text, Hungarian));
    QCOMPARE(services.messages.front().style, int(Stop));
    QCOMPARE(services.messages.front().title, loadText(TextId::ProgramName, Hungarian));
    // The program goes on: the next click is handled as usual.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    // Still one message: the second click raised nothing.
    QCOMPARE(int(services.messages.size()), 1);
}

// Timers and queued calls reach their handlers through the event loop as well.
void TestGuardedApplication::queuedHandlerIsCaughtToo()
{
    ScriptedServices services;
    AppContext ctx(services, QString());
    ctx.state.langBase = English;
    static_cast<GuardedApplication*>(qApp)->reportTo(ctx);
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [] { throw DbError(DbError::Kind::Busy, "database is locked"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QCOMPARE(int(services.messages.size()), 1);
    QCOMPARE(services.messages.front().prompt, loadText(TextId::DatabaseInUse, English));
}

int main(int argc, char** argv)
{
    // Built before the tests run, so the cast of qApp in each test is valid.
    GuardedApplication app(argc, argv);
    TestGuardedApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
