/*
 * Checks how window styles travel through the settings store: colours as decimal text, styles set
 * on a loaded MainWindow written when it closes, and what the next loaded window from the same
 * TestHome shows. Each test seeds a TestHome with members and settings, builds and loads a window,
 * and reads controls back through MainWindowParts helpers or by object name. Tests that want
 * stored styles shown write First/Firstime=FALSE; without it the built-in styles stay. A file
 * matching what an earlier release stored gives way to the built-in design once, after which
 * First/InitialStyles=True is stored.
 */
#include "AppearanceTest.h"

#include "AppTestSupport.h"
#include "TestHome.h"
#include "app/NetInfoPanel.h"
#include "app/MainWindow.h"
#include "MainWindowParts.h"
#include "checkin/SearchResultsPanel.h"
#include "widgets/WideCaretLineEdit.h"
#include "appearance/Appearance.h"
#include "appearance/ColourValue.h"
#include "app/MainMenu.h"
#include <QAction>

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace MainWindowParts;

namespace {

// Construction alone gives the built-in design; load() is what reads the members and settings, so
// an unloaded MainWindow is used elsewhere to get the design's own values.
std::unique_ptr<MainWindow> loadedWindow(TestHome &home)
{
    auto w = std::make_unique<MainWindow>(home.services());
    w->load();
    return w;
}

// Takes a fractional size so tests can see which controls keep it (captions show 16.5) and which
// show whole points (lists show 13.5 as 13).
void setFont(QWidget *w, const QString &family, double size, bool bold, bool italic)
{
    QFont font = w->font();
    font.setFamily(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    w->setFont(font);
}

// Changes one role on a copy of the widget's palette, so the other roles it already had are kept.
void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

// Stored text is the decimal of red + green*256 + blue*65536; for the mixed row that is 10 + 5120
// + 1966080 = 1971210.
void AppearanceTest::colourValues_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("stored");
    QTest::newRow("white") << QColor(255, 255, 255) << "16777215";
    QTest::newRow("black") << QColor(0, 0, 0) << "0";
    QTest::newRow("red in the low byte") << QColor(255, 0, 0) << "255";
    QTest::newRow("pure green") << QColor(0, 255, 0) << "65280";
    QTest::newRow("blue in the high byte") << QColor(0, 0, 255) << "16711680";
    QTest::newRow("mixed") << QColor(10, 20, 30) << "1971210";
}

// Both directions are checked, so a row fails if either conversion drifts; fromText gives an
// optional, empty for text it cannot read.
void AppearanceTest::colourValues()
{
    QFETCH(QColor, colour);
    QFETCH(QString, stored);
    QCOMPARE(ColourValue::toText(colour), stored);
    QCOMPARE(ColourValue::fromText(stored), std::optional<QColor>(colour));
}

// A stored value of this form reads back as an application palette colour rather than as RGB
// bytes, while a colour word gives nullopt.
void AppearanceTest::systemColourNamesThePalette()
{
    // 0x8000000F: the system's button face.
    QCOMPARE(ColourValue::fromText(QStringLiteral("-2147483633")),
             std::optional<QColor>(QGuiApplication::palette().color(QPalette::Button)));
    QCOMPARE(ColourValue::fromText(QStringLiteral("blue")), std::nullopt);
}

// Restyles a loaded window, closes it so the styles are written, checks the raw store, then loads
// a second window from the same home. Example: the window background (40,40,40) is stored as 40 +
// 40*256 + 40*65536 = 2631720 under Form/BGColor.
void AppearanceTest::stylesComeBackAtNextStart()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    {
        auto w = loadedWindow(home);
        setFont(stationsList(*w), QStringLiteral("DejaVu Serif"), 13.5, true, true);
        setColour(stationsList(*w), QPalette::Text, QColor(255, 0, 0));
        setColour(stationsList(*w), QPalette::Base, QColor(0, 0, 128));
        setFont(part<QLabel>(*w, "Label1"), QStringLiteral("DejaVu Sans Mono"), 16.5, false, true);
        setColour(part<QLabel>(*w, "Label1"), QPalette::WindowText, QColor(255, 255, 0));
        setColour(w.get(), QPalette::Window, QColor(40, 40, 40));
        setFont(netManagerLabel(*w), QStringLiteral("DejaVu Serif"), 20.5, true, false);
        setColour(netManagerLabel(*w), QPalette::WindowText, QColor(0, 255, 255));
        // 255 is pure red under the low-byte rule, and the same number must come back after the
        // restart.
        w->appearance().lineColour = 255;
        home.dialogs.answers = {Dialogs::Button::No};   // not for the month's figures
        // close() returns true only when the close went through; the window is destroyed at the
        // end of the block, before the store is read.
        QVERIFY(w->close());
    }
    const SettingsStore &store = home.settings;
    // The list size is stored as written, 13.5, even though the lists show 13 points.
    QCOMPARE(AppTest::entry(store, QStringLiteral("Screen/Size")), QStringLiteral("Screen/Size=13.5"));
    QCOMPARE(AppTest::entry(store, QStringLiteral("Screen/Italic")), QStringLiteral("Screen/Italic=True"));
    // Written as FGCOLOR, read back as FGColor.
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QStringLiteral("65535"));
    QCOMPARE(store.readSetting(QStringLiteral("Form"), QStringLiteral("BGColor")), QStringLiteral("2631720"));
    QCOMPARE(store.readSetting(QStringLiteral("FormData"), QStringLiteral("Size")), QStringLiteral("20.5"));
    // Closing also records that the first run is over, which is why the second window shows the
    // stored styles.
    QCOMPARE(store.readSetting(QStringLiteral("First"), QStringLiteral("Firstime")), QStringLiteral("FALSE"));

    auto w = loadedWindow(home);
    // An unloaded window's status label gives the built-in font, used below to show the restyled
    // frame did not pass its font on.
    const QFont statusBefore = statusLabel(MainWindow(home.services()))->font();
    QCOMPARE(stationsList(*w)->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(stationsList(*w)->font().pointSize(), 13);   // whole points
    QVERIFY(stationsList(*w)->font().bold() && stationsList(*w)->font().italic());
    // The unknown-calls list follows the stations list's size and text colour, though only the
    // stations list was restyled.
    QCOMPARE(unknownCalls(*w)->font().pointSize(), 13);
    QCOMPARE(unknownCalls(*w)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(stationsList(*w)->palette().color(QPalette::Base), QColor(0, 0, 128));
    // The viewport is checked as well, since a list's visible background is painted by its
    // viewport.
    QCOMPARE(stationsList(*w)->viewport()->palette().color(QPalette::Base), QColor(0, 0, 128));
    QCOMPARE(callBox(*w)->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(!callBox(*w)->font().italic());   // the check-in box takes bold but not italic or size
    QVERIFY(callBox(*w)->font().pointSize() != 13);
    // controlsFontSize holds the whole-point list size that start-up applied.
    QCOMPARE(w->appearance().controlsFontSize, 13);

    // Label1's style reaches Label2: captions share one stored Form style, whose text colour is
    // the 65535 read above.
    QCOMPARE(part<QLabel>(*w, "Label2")->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(part<QLabel>(*w, "Label2")->font().pointSizeF(), 16.5);
    QCOMPARE(part<QLabel>(*w, "Label2")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(40, 40, 40));
    // The window background reaches the search panel too.
    QCOMPARE(searchPanel(*w)->palette().color(QPalette::Window), QColor(40, 40, 40));
    QCOMPARE(w->appearance().lineColour, 255);

    // Stored as 20.5 under FormData/Size, yet the net manager and net control labels come back at
    // 14.
    QCOMPARE(netManagerLabel(*w)->font().pointSize(), 14);
    QCOMPARE(netControlLabel(*w)->font().pointSize(), 14);
    QCOMPARE(netControlLabel(*w)->font().family(), QStringLiteral("DejaVu Serif"));
    // The colour set on the net manager label reaches the check-ins figure through the shared
    // FormData style.
    QCOMPARE(checkinsFigure(*w)->palette().color(QPalette::WindowText), QColor(0, 255, 255));

    // A restyled frame keeps its own controls as they were.
    QCOMPARE(statusLabel(*w)->font(), statusBefore);
    QVERIFY(part<QPushButton>(*w, "cmdHide")->font().family() != QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(membersFigure(*w)->palette().color(QPalette::WindowText) != QColor(255, 255, 0));
}

void AppearanceTest::earlierReleaseStylesReachTheirControls()
{
    // A settings file as the release before the controls' renaming wrote it: its styles
    // reach the controls by the object names they have always had.
    TestHome home;
    // The fixtures hold an existing member list and a settings file from an earlier release,
    // installed before the window loads.
    AppTest::installFixtures(home, QStringLiteral("club.dat"), QStringLiteral("returning-net-control.ini"));
    auto w = loadedWindow(home);
    const QColor green(0, 255, 0), white(255, 255, 255), grey(128, 128, 128), blue(0, 0, 255);

    // TxtChkin takes family, bold and colours but is left out of the size loop below, as the
    // check-in box does not take the list size.
    for (const char *name : {"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS", "TxtChkin"}) {
        const QWidget *control = part<QWidget>(*w, name);
        QCOMPARE(control->font().family(), QStringLiteral("DejaVu Sans"));
        QVERIFY2(control->font().bold(), name);
        QCOMPARE(control->palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(control->palette().color(QPalette::Base), green);
    }
    for (const char *name : {"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS"})
        QCOMPARE(part<QWidget>(*w, name)->font().pointSize(), 11);

    // Captions and frame titles share one style: family, bold and white text.
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "FraStations", "FraSearch",
                             "fraFormData", "LblNew", "lblCall", "lblName", "lblMode", "lblCS", "fraAdd"}) {
        const QWidget *control = part<QWidget>(*w, name);
        QCOMPARE(control->font().family(), QStringLiteral("DejaVu Sans"));
        QVERIFY2(control->font().bold(), name);
        QCOMPARE(control->palette().color(QPalette::WindowText), white);
    }
    for (const char *name : {"Fra1", "FraStations", "FraSearch", "fraFormData", "fraAdd"})
        QCOMPARE(part<QWidget>(*w, name)->palette().color(QPalette::Window), grey);
    QCOMPARE(w->palette().color(QPalette::Window), grey);
    QCOMPARE(w->appearance().lineColour, 255);

    for (const char *name : {"lblNetMgr", "lblNetCtl", "lblChkins"}) {
        const QWidget *control = part<QWidget>(*w, name);
        QCOMPARE(control->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(control->palette().color(QPalette::WindowText), blue);
    }
    QCOMPARE(netManagerLabel(*w)->font().pointSize(), 13);
    QCOMPARE(netControlLabel(*w)->font().pointSize(), 13);
}

// No First/Firstime entry is written, so the stored font, size and background must all be ignored;
// the expected font comes from an unloaded window.
void AppearanceTest::firstRunKeepsBuiltInStyles()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    // Form/BGCOLOR=255 is red, which the window must not show.
    AppTest::write(home.settings, {"Screen/Font=DejaVu Serif", "Screen/Size=30", "Form/BGCOLOR=255"});
    const QFont builtIn = stationsList(MainWindow(home.services()))->font();
    auto w = loadedWindow(home);
    QCOMPARE(stationsList(*w)->font(), builtIn);
    QVERIFY(w->palette().color(QPalette::Window) != QColor(255, 0, 0));
}

// Rows trace how Screen/Size becomes whole points: 12.75 truncates to 12, 9 stays 9, and 0 or 0.5,
// which would truncate to 0, give 10 instead.
void AppearanceTest::listSize_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("points");
    QTest::newRow("0") << "0" << 10;
    QTest::newRow("0.5") << "0.5" << 10;
    QTest::newRow("12.75") << "12.75" << 12;
    QTest::newRow("9") << "9" << 9;
}

void AppearanceTest::listSize()
{
    QFETCH(QString, stored);
    QFETCH(int, points);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, {"First/Firstime=FALSE", "Screen/Size=" + stored});
    auto w = loadedWindow(home);
    QCOMPARE(stationsList(*w)->font().pointSize(), points);
    // The suggestions list and controlsFontSize take the same whole-point size as the stations
    // list.
    QCOMPARE(suggestions(*w)->font().pointSize(), points);
    QCOMPARE(w->appearance().controlsFontSize, points);
}

// Text that is not a 32-bit value leaves the design's green: 2^32 = 4294967296, one below the
// smallest 32-bit value, exponent form, words and empty text.
void AppearanceTest::storedBackground_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("shown"); // invalid: the design's green stays
    QTest::newRow("blue") << "16711680" << QColor(0, 0, 255);
    QTest::newRow("a system colour") << "-2147483633" << QGuiApplication::palette().color(QPalette::Button);
    QTest::newRow("beyond 32 bits") << "4294967296" << QColor();
    QTest::newRow("1e10") << "1e10" << QColor();
    QTest::newRow("below 32 bits") << "-2147483649" << QColor();
    QTest::newRow("words") << "green" << QColor();
    QTest::newRow("empty") << "" << QColor();
}

// An invalid expected colour is turned into the design's green before comparing.
void AppearanceTest::storedBackground()
{
    QFETCH(QString, stored);
    QFETCH(QColor, shown);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, {"First/Firstime=FALSE", "Screen/BGCOLOR=" + stored});
    auto w = loadedWindow(home);
    const QColor expected = shown.isValid() ? shown : QColor(0, 255, 0);
    QCOMPARE(stationsList(*w)->palette().color(QPalette::Base), expected);
    // The check-in box takes the same Screen background as the lists.
    QCOMPARE(callBox(*w)->palette().color(QPalette::Base), expected);
}

// The first row is the full set an earlier release wrote; each of the other three adds one entry
// that marks the file as this release's or chosen by hand, so the stored styles are applied
// instead of the design.
void AppearanceTest::earlierReleaseDefaultsGiveWayOnce_data()
{
    // What a release without the Format menu stored: the toolkit's plain styles.
    const QStringList plain = {"First/Firstime=FALSE", "Screen/Font=Sans Serif", "Screen/Bold=False",
                               "Screen/Italic=False", "Screen/Size=12", "Screen/FGCOLOR=0",
                               "Screen/BGCOLOR=16777215", "Form/FGCOLOR=0", "Form/BGCOLOR=15724527",
                               "Form/Font=Sans Serif", "Form/Bold=False", "Form/Italic=False", "Form/Size=9",
                               "FormData/Font=Sans Serif", "FormData/Bold=False", "FormData/Italic=False",
                               "FormData/Size=9", "FormData/FontColor=0", "Form/LineColor=0",
                               "Options/Disable_AI=True", "Report/Sessions=4"};
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("designShown");
    QTest::newRow("plain styles of an earlier release") << plain << true;
    QTest::newRow("written by this release") << plain + QStringList{"First/InitialStyles=True"} << false;
    QTest::newRow("bold captions chosen by hand") << plain + QStringList{"Form/Bold=True"} << false;
    QTest::newRow("red lines chosen by hand") << plain + QStringList{"Form/LineColor=255"} << false;
}

// On the first load a plain file shows the design, with Screen/Font removed from the store and the
// other entries kept; after close, First/InitialStyles=True is stored and a second load must agree
// with the first.
void AppearanceTest::earlierReleaseDefaultsGiveWayOnce()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, designShown);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, entries);
    // Left unloaded, so it gives the design's own list font to compare against.
    const MainWindow design(home.services());
    {
        auto w = loadedWindow(home);
        const QColor green(0, 255, 0), white(255, 255, 255);
        QCOMPARE(stationsList(*w)->palette().color(QPalette::Base), designShown ? green : white);
        QCOMPARE(stationsList(*w)->font().family(), designShown ? stationsList(design)->font().family() : "Sans Serif");
        QCOMPARE(part<QLabel>(*w, "Label1")->palette().color(QPalette::WindowText),
                 designShown ? white : QColor(0, 0, 0));
        QCOMPARE(netManagerLabel(*w)->font().bold(), designShown);
        // Nothing else the file holds is lost.
        QVERIFY(w->menu().disableAutoInsert->isChecked());
        QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Report/Sessions")), QStringLiteral("Report/Sessions=4"));
        QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Screen/Font")),
                 designShown ? QStringLiteral("Screen/Font absent") : QStringLiteral("Screen/Font=Sans Serif"));
        home.dialogs.answers = {Dialogs::Button::No};   // not for the month's figures
        QVERIFY(w->close());
    }
    // From now on the styles are the ones this window stored.
    QCOMPARE(home.settings.readSetting(QStringLiteral("First"), QStringLiteral("InitialStyles")), QStringLiteral("True"));
    auto w = loadedWindow(home);
    QCOMPARE(stationsList(*w)->palette().color(QPalette::Base), designShown ? QColor(0, 255, 0) : QColor(255, 255, 255));
    QCOMPARE(netManagerLabel(*w)->font().bold(), designShown);
}
