#include "KeyboardLocksTest.h"

#include "FakeKeyboardLocks.h"
#include "platform/X11KeyboardLocks.h"

#include <QTest>

namespace {

using Lock = KeyboardLocks::Lock;

// Lets one data-driven test drive either lock through the matching free function.
void setLock(KeyboardLocks &locks, Lock lock, bool on)
{
    if (lock == Lock::CapsLock)
        setCapsLock(locks, on);
    else
        setNumLock(locks, on);
}

} // namespace

void KeyboardLocksTest::flipsOnlyWhenTheStateDiffers_data()
{
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("flips");
    // Four rows per lock, eight in all; one flip is expected only when before and wanted differ.
    for (Lock lock : {Lock::CapsLock, Lock::NumLock}) {
        const char *name = lock == Lock::CapsLock ? "Caps Lock" : "Num Lock";
        QTest::addRow("%s off, wanted on", name) << lock << false << true << 1;
        QTest::addRow("%s on, wanted off", name) << lock << true << false << 1;
        QTest::addRow("%s on, wanted on", name) << lock << true << true << 0;
        QTest::addRow("%s off, wanted off", name) << lock << false << false << 0;
    }
}

void KeyboardLocksTest::flipsOnlyWhenTheStateDiffers()
{
    QFETCH(Lock, lock);
    QFETCH(bool, before);
    QFETCH(bool, wanted);
    QFETCH(int, flips);
    FakeKeyboardLocks locks;
    (lock == Lock::CapsLock ? locks.capsLock : locks.numLock) = before;
    const Lock other = lock == Lock::CapsLock ? Lock::NumLock : Lock::CapsLock;
    const bool otherBefore = locks.isOn(other);

    setLock(locks, lock, wanted);

    QCOMPARE(locks.isOn(lock), wanted);
    // toggled must hold exactly flips copies of this lock: for example, "Caps Lock off, wanted on"
    // expects {CapsLock}, and no entry for the other lock.
    QCOMPARE(locks.toggled, QList<Lock>(flips, lock));
    QCOMPARE(locks.isOn(other), otherBefore);
}

void KeyboardLocksTest::withoutX11DisplayNothingHappens()
{
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray display = qgetenv("DISPLAY");
    // DISPLAY is bent only while the object is built and restored right after, so the test relies
    // on the display being chosen at construction.
    qputenv("DISPLAY", ":no-such-display");
    X11KeyboardLocks locks;
    if (hadDisplay)
        qputenv("DISPLAY", display);
    else
        qunsetenv("DISPLAY");

    QVERIFY(!locks.hasDisplay());
    setCapsLock(locks, true);
    setNumLock(locks, true);
    // With no display, both locks read as off even after being set on.
    QVERIFY(!locks.isOn(Lock::CapsLock));
    QVERIFY(!locks.isOn(Lock::NumLock));
}

void X11KeyboardLocksTest::initTestCase()
{
    // Fails the whole class at once when no X server with XKB is reachable, instead of failing
    // each test.
    X11KeyboardLocks locks;
    QVERIFY2(locks.hasDisplay(), "needs an X server with XKB: run under xvfb-run");
}

void X11KeyboardLocksTest::cleanupTestCase()
{
    // Leaves both locks off on the shared server for whatever runs next.
    X11KeyboardLocks locks;
    setCapsLock(locks, false);
    setNumLock(locks, false);
}

void X11KeyboardLocksTest::setLockReadsBack_data()
{
    QTest::addColumn<Lock>("lock");
    QTest::newRow("Caps Lock") << Lock::CapsLock;
    QTest::newRow("Num Lock") << Lock::NumLock;
}

void X11KeyboardLocksTest::setLockReadsBack()
{
    QFETCH(Lock, lock);
    X11KeyboardLocks locks;
    // A second connection reads what the server holds, not what the first remembers.
    X11KeyboardLocks reader;
    const Lock other = lock == Lock::CapsLock ? Lock::NumLock : Lock::CapsLock;
    const bool otherBefore = reader.isOn(other);

    // Repeated values exercise both the path that toggles a lock and the path that leaves it as it
    // is.
    for (bool wanted : {true, true, false, false, true, false}) {
        setLock(locks, lock, wanted);
        // A loaded X server may show another client the change a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(reader.isOn(lock), wanted, 2000);
        // The writing connection's own reading must agree with the server.
        QCOMPARE(locks.isOn(lock), wanted);
    }
    QCOMPARE(reader.isOn(other), otherBefore);
}
