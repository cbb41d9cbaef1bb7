// The desktop's light or dark wish read from a portal on a private session
// bus, followed while it changes; the scheme reaching painted widgets at
// once; and the learner's settings kept in their file.
#include "toolkit/colourscheme.h"
#include "toolkit/desktopscheme.h"
#include "toolkit/learnersettings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

using namespace tq;

namespace {

// The well-known bus name and object path that the fake portal claims on the private bus, and the
// interface name that the SettingChanged signals carry.
const char* const kService = "org.freedesktop.portal.Desktop";
const char* const kPath = "/org/freedesktop/portal/desktop";
const char* const kInterface = "org.freedesktop.portal.Settings";

} // namespace

// A portal's Settings interface as newer portals (ReadOne) or Debian 12's
// (Read only, the value wrapped twice) answer it. It lives in a thread of
// its own, so that the program's blocking call can be answered.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Written by the test thread and read by the portal thread while it answers a call, hence
    // atomic. When false, ReadOne replies UnknownMethod, so the program has to fall back to Read,
    // as the Debian 12 rows need.
    std::atomic<bool> hasReadOne{true};
    // The color-scheme number served by both methods. Per the test rows, 1 gives Dark, and 0 and 2
    // give Light.
    std::atomic<uint> value{1};

public slots:
    // Once sendErrorReply has run, QtDBus sends that error in place of a reply, so the empty value
    // returned after it is never seen by the caller.
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key)
    {
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        // known() has already sent the NotFound error for any other namespace or key.
        if (!known(nameSpace, key))
            return {};
        // One level of wrapping: the reply's variant holds the uint itself.
        return QDBusVariant(QVariant::fromValue(uint(value)));
    }
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (!known(nameSpace, key))
            return {};
        // Two levels: a variant holding a variant holding the uint. The program must unwrap both
        // before it reaches the number.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(value)))));
    }

private:
    // True only for the appearance namespace with the color-scheme key. Every other pair gets the
    // portal's NotFound error sent here, so both callers only return an empty value.
    bool known(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return true;
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Not found"));
        return false;
    }
};

// One bus daemon and one fake portal serve every test function. Connections named "portal"
// (service side) and "program" (side under test) are reused, because connectToBus returns the
// existing connection when one of that name is already open.
class TestColourScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void portalValues_data();
    void portalValues();
    void readAtStart_data();
    void readAtStart();
    void followsTheDesktop();
    void noBusMeansLight();
    void paintedWidgetsFollow();
    void choiceOverridesDesktop_data();
    void choiceOverridesDesktop();
    void settingsKept_data();
    void settingsKept();

private:
    // Sends SettingChanged from the portal's connection, as a real portal announces a changed
    // setting.
    void emitChange(const QString& key, uint value);

    // Runs for the whole test case; --print-address=1 makes it write its address as the first line
    // on standard output.
    QProcess busDaemon;
    QString address;
    // Answers the portal's calls, so a call the program blocks on in the test thread can still get
    // its reply.
    QThread portalThread;
    FakePortal* portal = nullptr;
};

// The portal is moved to its thread before it is exported, so incoming calls are delivered there
// from the first one on.
void TestColourScheme::initTestCase()
{
    busDaemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
    if (!busDaemon.waitForStarted())
        QSKIP("dbus-daemon is not installed (scripts/tq installs it)");
    // The empty body is intended: it waits until a whole line has arrived, or until
    // waitForReadyRead gives up.
    while (!busDaemon.canReadLine() && busDaemon.waitForReadyRead()) {
    }
    address = QString::fromLatin1(busDaemon.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
    QVERIFY(service.isConnected());
    portal = new FakePortal;
    portal->moveToThread(&portalThread);
    portalThread.start();
    // Claims the portal's well-known name, so calls the program addresses to kService reach this
    // connection.
    QVERIFY(service.registerService(QLatin1String(kService)));
    // ExportAllSlots makes ReadOne and Read callable as methods of the interface named in
    // Q_CLASSINFO.
    QVERIFY(service.registerObject(QLatin1String(kPath), portal, QDBusConnection::ExportAllSlots));
}

// Disconnects first, then stops the thread before deleting the portal that lives in it, and kills
// the daemon last.
void TestColourScheme::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    portalThread.quit();
    portalThread.wait();
    delete portal;
    busDaemon.kill();
    busDaemon.waitForFinished();
}

void TestColourScheme::emitChange(const QString& key, uint value)
{
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kPath), QLatin1String(kInterface),
                                                     QStringLiteral("SettingChanged"));
    // The value goes out wrapped once in a variant, the shape SettingChanged has.
    signal << QStringLiteral("org.freedesktop.appearance") << key
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(signal));
}

void TestColourScheme::portalValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("scheme");
    // Wraps a value in one more QDBusVariant layer, so rows can test zero, one and two layers.
    const auto wrapped = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
    QTest::addRow("no preference") << QVariant(uint(0)) << int(Scheme::Light);
    QTest::addRow("dark") << QVariant(uint(1)) << int(Scheme::Dark);
    QTest::addRow("light") << QVariant(uint(2)) << int(Scheme::Light);
    QTest::addRow("dark, wrapped once") << wrapped(uint(1)) << int(Scheme::Dark);
    QTest::addRow("dark, wrapped twice") << wrapped(wrapped(uint(1))) << int(Scheme::Dark);
    // A number the portal does not define falls back to Light, like no preference.
    QTest::addRow("a value from the future") << QVariant(uint(7)) << int(Scheme::Light);
    QTest::addRow("not a number") << QVariant(QStringLiteral("dark")) << int(Scheme::Light);
    QTest::addRow("nothing") << QVariant() << int(Scheme::Light);
}

void TestColourScheme::portalValues()
{
    QFETCH(QVariant, value);
    QFETCH(int, scheme);
    QCOMPARE(int(schemeFromPortal(value)), scheme);
}

void TestColourScheme::readAtStart_data()
{
    QTest::addColumn<bool>("hasReadOne");
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("scheme");
    QTest::addRow("ReadOne: dark") << true << 1u << int(Scheme::Dark);
    QTest::addRow("ReadOne: light") << true << 2u << int(Scheme::Light);
    QTest::addRow("ReadOne: no preference") << true << 0u << int(Scheme::Light);
    QTest::addRow("Read only (Debian 12): dark") << false << 1u << int(Scheme::Dark);
    QTest::addRow("Read only (Debian 12): light") << false << 2u << int(Scheme::Light);
}

void TestColourScheme::readAtStart()
{
    QFETCH(bool, hasReadOne);
    QFETCH(uint, value);
    QFETCH(int, scheme);
    // Set before the DesktopScheme is made, because the portal thread reads them when it answers
    // read().
    portal->hasReadOne = hasReadOne;
    portal->value = value;
    DesktopScheme desktop(QDBusConnection::connectToBus(address, QStringLiteral("program")));
    QCOMPARE(int(desktop.read()), scheme);
}

void TestColourScheme::followsTheDesktop()
{
    DesktopScheme desktop(QDBusConnection::connectToBus(address, QStringLiteral("program")));
    QSignalSpy changes(&desktop, &DesktopScheme::changed);
    // Another key of the same namespace says nothing about the scheme.
    emitChange(QStringLiteral("accent-color"), 1);
    emitChange(QStringLiteral("color-scheme"), 1);
    // Waits for the first emission. The accent-color signal was sent earlier on the same
    // connection, so it has already been handled by then; the total of 2 checked below shows it
    // emitted nothing.
    QVERIFY(changes.wait());
    emitChange(QStringLiteral("color-scheme"), 2);
    // The short-circuit matters: if the second emission has already arrived, wait() would wait for
    // a third one and fail after its timeout.
    QVERIFY(changes.size() == 2 || changes.wait());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).value<Scheme>(), Scheme::Dark);
    QCOMPARE(changes.at(1).at(0).value<Scheme>(), Scheme::Light);
}

void TestColourScheme::noBusMeansLight()
{
    // A bus that is not there: no session bus, or one the program cannot reach.
    DesktopScheme desktop(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                        QStringLiteral("nobus")));
    // A connection that never connects still yields Light instead of failing.
    QCOMPARE(desktop.read(), Scheme::Light);
    // A bus without a portal on it.
    portal->value = 1;
    QDBusConnection::connectToBus(address, QStringLiteral("portal")).unregisterService(QLatin1String(kService));
    DesktopScheme withoutPortal(QDBusConnection::connectToBus(address, QStringLiteral("program")));
    QCOMPARE(withoutPortal.read(), Scheme::Light);
    // The name is claimed again so later tests find the portal.
    QVERIFY(QDBusConnection::connectToBus(address, QStringLiteral("portal")).registerService(QLatin1String(kService)));
}

void TestColourScheme::paintedWidgetsFollow()
{
    QWidget window;
    auto* box = new QLabel(&window);
    paintShaded(box, Shade::RightBox, Shade::RightBoxText);
    window.show();
    applyScheme(Scheme::Light);
    // Delivers the posted palette change now, before the colours are compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(box->palette().color(QPalette::Window), shade(Shade::RightBox, Scheme::Light));
    // The new palette reaches the windows as a posted event, as it does while the program runs.
    applyScheme(Scheme::Dark);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(currentScheme(), Scheme::Dark);
    QCOMPARE(box->palette().color(QPalette::Window), shade(Shade::RightBox, Scheme::Dark));
    QCOMPARE(box->palette().color(QPalette::WindowText), shade(Shade::RightBoxText, Scheme::Dark));
    // Ends on Light, so the application-wide scheme is left as the test found it.
    applyScheme(Scheme::Light);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(box->palette().color(QPalette::Window), shade(Shade::RightBox, Scheme::Light));
}

void TestColourScheme::choiceOverridesDesktop_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("scheme");
    QTest::addRow("system, desktop dark") << int(SchemeChoice::System) << int(Scheme::Dark) << int(Scheme::Dark);
    QTest::addRow("system, desktop light") << int(SchemeChoice::System) << int(Scheme::Light) << int(Scheme::Light);
    QTest::addRow("light over a dark desktop") << int(SchemeChoice::Light) << int(Scheme::Dark) << int(Scheme::Light);
    QTest::addRow("dark over a light desktop") << int(SchemeChoice::Dark) << int(Scheme::Light) << int(Scheme::Dark);
}

void TestColourScheme::choiceOverridesDesktop()
{
    QFETCH(int, choice);
    QFETCH(int, desktop);
    QFETCH(int, scheme);
    QCOMPARE(int(effectiveScheme(SchemeChoice(choice), Scheme(desktop))), scheme);
}

void TestColourScheme::settingsKept_data()
{
    QTest::addColumn<QByteArray>("file");      // empty: none at all
    QTest::addColumn<bool>("speakByItself");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("scheme");
    // Defaults: speakByItself false, rate 1, scheme 0.
    QTest::addRow("no file: the defaults") << QByteArray() << false << 1 << 0;
    QTest::addRow("every choice")
        << QByteArray("[speech]\nspeakByItself=true\nrate=0\n[colours]\nscheme=2\n") << true << 0 << 2;
    // Each out-of-range value falls back to its own default; none of them spoils the others.
    QTest::addRow("values out of range")
        << QByteArray("[speech]\nspeakByItself=maybe\nrate=9\n[colours]\nscheme=-1\n") << false << 1 << 0;
    // The length is passed explicitly because the leading zero byte would otherwise end the array
    // at once.
    QTest::addRow("not a settings file") << QByteArray("\x00\x01\x02 garbage \xff", 13) << false << 1 << 0;
}

void TestColourScheme::settingsKept()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, speakByItself);
    QFETCH(int, rate);
    QFETCH(int, scheme);
    QTemporaryDir dir;
    const QString path = learnerSettingsPath(dir.path() + QLatin1Char('/'));
    // An empty row means no file is written at all.
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const LearnerSettings read = readLearnerSettings(path);
    QCOMPARE(read.speakByItself, speakByItself);
    QCOMPARE(int(read.speechRate), rate);
    QCOMPARE(int(read.scheme), scheme);
    // What is written is read back the same.
    LearnerSettings changed = read;
    // Every field is changed from what was read, so the checks after reading again can only pass
    // if the write reached the file.
    changed.speakByItself = !speakByItself;
    changed.speechRate = SpeechRate::Natural;
    changed.scheme = SchemeChoice::Dark;
    QVERIFY(writeLearnerSettings(path, changed));
    const LearnerSettings again = readLearnerSettings(path);
    QCOMPARE(again.speakByItself, !speakByItself);
    QCOMPARE(again.speechRate, SpeechRate::Natural);
    QCOMPARE(again.scheme, SchemeChoice::Dark);
}

QTEST_MAIN(TestColourScheme)
#include "tst_colourscheme.moc"
