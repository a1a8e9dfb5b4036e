#include "DisplayCheckTest.h"

#include "platform/DisplayCheck.h"

#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Time enough for a server left without clients to have started afresh.
constexpr int ResetMs = 300;

// A new connection; a server in the midst of starting afresh refuses it for a moment.
Display *connectToServer()
{
    for (int tries = 0; tries < 20; ++tries) {
        if (Display *display = XOpenDisplay(nullptr))
            return display;
        QTest::qWait(50);
    }
    return nullptr;
}

Atom markAtom(Display *display)
{
    return XInternAtom(display, "KESTRELO_TEST_MARK", False);
}

// Marks the server as it is now: starting afresh takes every property off the root window.
void mark(Display *display)
{
    const unsigned char value = '1';
    XChangeProperty(display, DefaultRootWindow(display), markAtom(display), XA_STRING, 8, PropModeReplace, &value, 1);
    XSync(display, False);
}

bool isMarked(Display *display)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), markAtom(display), 0, 1, False, AnyPropertyType, &type,
                       &format, &items, &after, &value);
    if (value)
        XFree(value);
    return type != None;
}

} // namespace

void DisplayCheckTest::initTestCase()
{
    Display *before = connectToServer();
    QVERIFY2(before, "needs an X server: run under xvfb-run");
    mark(before);
    XCloseDisplay(before);
    QTest::qWait(ResetMs);
    Display *after = connectToServer();
    QVERIFY(after);
    const bool kept = isMarked(after);
    XCloseDisplay(after);
    if (kept)
        QSKIP("This X server keeps its state when its last client leaves (-noreset, or other clients): nothing to show.");
}

// Another program leaves the server while the check runs: had the check let its connection
// go, the server would be left empty and start afresh, dropping whatever connected meanwhile,
// and Qt's connection, made just after the check, would fail.
void DisplayCheckTest::theDisplayIsHeldUntilReleased()
{
    Display *other = connectToServer();
    QVERIFY(other);
    mark(other);
    DisplayCheck check({QStringLiteral("kestrelo-net"), QStringLiteral("-platform"), QStringLiteral("xcb")});
    QCOMPARE(check.problem(), QString());
    XCloseDisplay(other);
    QTest::qWait(ResetMs);

    Display *application = XOpenDisplay(nullptr);
    QVERIFY2(application, "the server was starting afresh when the application connected");
    check.release();
    const bool kept = isMarked(application);
    XCloseDisplay(application);
    QVERIFY2(kept, "the server started afresh while the check held the display");
}
