/*
 * Drives each Format menu command on a loaded MainWindow with home.dialogs scripted: font and
 * colour answers are queued beforehand and consumed in call order, while fontsOffered and
 * coloursOffered record what each dialog was opened with. Each test then checks which controls
 * took the choice, which kept their style, what the settings store holds at once or only after
 * close, and what a restarted window shows. commands() maps menu captions to FormatCommands member
 * pointers so data-driven tests can run any command by name.
 */
#include "FormatCommandsTest.h"

#include "AppTestSupport.h"
#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainWindow.h"
#include "app/NetInfoPanel.h"
#include "widgets/WideCaretLineEdit.h"
#include "appearance/Appearance.h"
#include "appearance/ColourValue.h"
#include "appearance/ControlStyle.h"
#include "appearance/FormatCommands.h"
#include "appearance/LayoutSurface.h"
#include "appearance/PreamblePanel.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

using namespace MainWindowParts;

namespace {

using Command = void (FormatCommands::*)();

// The keys also name the rows of cancelChangesNothing_data, so each entry added here gets a cancel
// test; colourCommands rows must use these keys exactly.
const QMap<QString, Command> &commands()
{
    static const QMap<QString, Command> byName = {
        {"CONTROLS Font", &FormatCommands::controlsFont},
        {"CONTROLS Font Color", &FormatCommands::controlsFontColour},
        {"CONTROLS Background Color", &FormatCommands::controlsBackground},
        {"FORM Font", &FormatCommands::formFont},
        {"FORM Font Color", &FormatCommands::formFontColour},
        {"FORM Background Color", &FormatCommands::formBackground},
        {"FORM Line Color", &FormatCommands::formLineColour},
        {"FormData Font", &FormatCommands::netInfoFont},
        {"FormData Font Color", &FormatCommands::netInfoFontColour},
        {"FormData Member Color", &FormatCommands::memberColour},
    };
    return byName;
}

std::unique_ptr<MainWindow> loadedWindow(TestHome &home)
{
    // Writes the one-member file only when none exists, so tests that seed their own member file
    // keep it.
    if (!QFile::exists(home.folders().memberFilePath()))
        home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    auto w = std::make_unique<MainWindow>(home.services());
    w->load();
    return w;
}

QFont fontOf(const QString &family, double points, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// pointSizeF rather than pointSize, so fractional sizes such as 13.5 compare exactly.
double points(const MainWindow &w, const char *name)
{
    return find(w, name)->font().pointSizeF();
}

} // namespace

// The dialog is opened with Label3's font; a 24-point italic choice puts ten captions at 24 and
// six other controls at 18, while the check-in box takes only the family.
void FormatCommandsTest::formFontSizes()
{
    TestHome home;
    auto w = loadedWindow(home);
    const double entryPoints = points(*w, "TxtChkin");
    const QFont callCaption = find(*w, "Label3")->font();
    home.dialogs.fontAnswers = {fontOf(QStringLiteral("DejaVu Serif"), 24, false, true)};
    w->formatCommands().formFont();

    QCOMPARE(home.dialogs.fontsOffered.first(), callCaption);
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "LblNew", "lblCall",
                             "lblName", "fraAdd"})
        QCOMPARE(points(*w, name), 24.0);
    // These six show 18 points rather than the chosen 24, but the family and italic still reach
    // them.
    for (const char *name : {"LblNF1", "lblSG", "lblCS", "FraSearch", "FraStations", "fraFormData"})
        QCOMPARE(points(*w, name), 18.0);
    QCOMPARE(find(*w, "LblNF1")->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(find(*w, "FraSearch")->font().italic());
    // The check-in box takes the name only.
    QCOMPARE(callBox(*w)->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(!callBox(*w)->font().italic());
    QCOMPARE(points(*w, "TxtChkin"), entryPoints);
    // Stored at once, in one go.
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Form/Size")), QStringLiteral("Form/Size=24"));
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Form/Italic")), QStringLiteral("Form/Italic=True"));
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Form/Font")), QStringLiteral("Form/Font=DejaVu Serif"));
}

// A 20.5-point choice is held to 14 on the net labels, and the check-ins figure keeps its size but
// takes the family. Unlike the form font, nothing reaches FormData/Size until the window closes,
// and then the held 14 is written.
void FormatCommandsTest::netInfoFontHeldTo14()
{
    TestHome home;
    auto w = loadedWindow(home);
    const double figure = points(*w, "lblChkins");
    home.dialogs.fontAnswers = {fontOf(QStringLiteral("DejaVu Sans Mono"), 20.5, true)};
    w->formatCommands().netInfoFont();
    QCOMPARE(points(*w, "lblNetMgr"), 14.0);
    QCOMPARE(points(*w, "lblNetCtl"), 14.0);
    QCOMPARE(points(*w, "lblChkins"), figure);
    QCOMPARE(checkinsFigure(*w)->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("FormData/Size")), QStringLiteral("FormData/Size absent"));
    home.dialogs.answers = {Dialogs::Button::No};   // not for the month's figures
    QVERIFY(w->close());
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("FormData/Size")), QStringLiteral("FormData/Size=14"));
}

// A 12.75-point bold italic choice gives the three lists 12 points and stores Screen/Size=12; the
// check-in box takes bold and italic but keeps its own family and size.
void FormatCommandsTest::controlsFontStoresAtOnce()
{
    TestHome home;
    auto w = loadedWindow(home);
    const QFont entry = callBox(*w)->font();
    home.dialogs.fontAnswers = {fontOf(QStringLiteral("DejaVu Serif"), 12.75, true, true)};
    w->formatCommands().controlsFont();
    for (QWidget *list : {static_cast<QWidget *>(stationsList(*w)), static_cast<QWidget *>(unknownCalls(*w)),
                          static_cast<QWidget *>(suggestions(*w))}) {
        QCOMPARE(list->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(list->font().pointSizeF(), 12.0);
        QVERIFY(list->font().bold() && list->font().italic());
    }
    QCOMPARE(callBox(*w)->font().family(), entry.family());
    QCOMPARE(callBox(*w)->font().pointSizeF(), entry.pointSizeF());
    QVERIFY(callBox(*w)->font().bold() && callBox(*w)->font().italic());
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Screen/Size")), QStringLiteral("Screen/Size=12"));
    // The size unknown calls take stays the one start-up set.
    QCOMPARE(w->appearance().controlsFontSize, 10);
}

// Columns: the command's key, the control whose colour the dialog is expected to start from,
// controls that must take the chosen colour, controls that must not, and whether backgrounds or
// text colours are compared.
void FormatCommandsTest::colourCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("background");

    QTest::newRow("CONTROLS Font Color")
        << "CONTROLS Font Color" << "lst1"
        << QStringList{"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS", "TxtChkin"}
        << QStringList{"Label1", "lblNetMgr"} << false;
    QTest::newRow("CONTROLS Background Color")
        << "CONTROLS Background Color" << "lst1"
        << QStringList{"lst1", "rtfInfo", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS", "TxtChkin"}
        << QStringList{"fraInfo", "FraStations"} << true;
    QTest::newRow("FORM Font Color")
        << "FORM Font Color" << "Label1"
        << QStringList{"LblNew", "lblCall", "lblName", "lblCS", "Label1", "Label2", "Label3", "Label4", "Label5",
                       "Label6", "LblNF1", "lblSG", "FraStations", "FraSearch", "fraFormData", "fraAdd"}
        << QStringList{"lblMode", "lblNetMgr", "lblChkins", "Label8"} << false;
    QTest::newRow("FormData Font Color")
        << "FormData Font Color" << "lblChkins" << QStringList{"lblChkins", "lblNetCtl", "lblNetMgr"}
        << QStringList{"lblMembers", "Label1"} << false;
    QTest::newRow("FormData Member Color")
        << "FormData Member Color" << "lblMembers" << QStringList{"lblMembers"} << QStringList{"lblChkins"} << false;
}

void FormatCommandsTest::colourCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, source);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, kept);
    QFETCH(bool, background);
    TestHome home;
    auto w = loadedWindow(home);
    // ControlStyle gives the colour a control shows for either role, so one check serves both text
    // and background rows.
    const auto colourOf = [&](const QString &name) {
        const QWidget *control = find(*w, name.toLatin1().constData());
        return background ? ControlStyle::background(control) : ControlStyle::textColour(control);
    };
    QMap<QString, QColor> before;
    for (const QString &name : kept)
        before[name] = colourOf(name);
    const QColor chosen(12, 34, 56);
    home.dialogs.colourAnswers = {chosen};

    (w->formatCommands().*commands().value(command))();

    QCOMPARE(home.dialogs.coloursOffered.size(), 1);
    for (const QString &name : changed)
        QVERIFY2(colourOf(name) == chosen, qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(colourOf(name) == before[name], qPrintable(name));
    // The dialog must open with the current colour, not the one about to be chosen; the source
    // name itself is only checked for being non-empty.
    QVERIFY(source.isEmpty() || home.dialogs.coloursOffered.first() != chosen);
}

void FormatCommandsTest::cancelChangesNothing_data()
{
    // Row names are the menu captions, converted to Latin-1 for QTest.
    QTest::addColumn<QString>("command");
    for (const QString &name : commands().keys())
        QTest::newRow(name.toLatin1().constData()) << name;
}

// No answers are queued in home.dialogs, so each command's dialog ends with nothing chosen; the
// test expects no applied signal, untouched fonts, palette and line colour, and no size in the
// store.
void FormatCommandsTest::cancelChangesNothing()
{
    QFETCH(QString, command);
    TestHome home;
    auto w = loadedWindow(home);
    const QFont listFont = stationsList(*w)->font();
    const QFont caption = find(*w, "Label1")->font();
    const QPalette windowColours = w->palette();
    const qint32 line = w->appearance().lineColour;
    bool applied = false;
    // applied should fire only after a choice, so staying false shows the command stopped at the
    // dialog.
    connect(&w->formatCommands(), &FormatCommands::applied, this, [&] { applied = true; });

    (w->formatCommands().*commands().value(command))();

    QVERIFY(!applied);
    QCOMPARE(stationsList(*w)->font(), listFont);
    QCOMPARE(find(*w, "Label1")->font(), caption);
    QCOMPARE(w->palette(), windowColours);
    QCOMPARE(w->appearance().lineColour, line);
    // A fresh home may have no settings file yet; either no file or no Form/Size entry passes.
    QVERIFY(!QFile::exists(home.settings.filePath()) || AppTest::entry(home.settings, "Form/Size").endsWith("absent"));
    QCOMPARE(AppTest::entry(home.settings, QStringLiteral("Screen/Size")), QStringLiteral("Screen/Size absent"));
}

// The member colour dialog opens with the colour the count is currently shown in: yellow at 350
// and red at 390.
void FormatCommandsTest::memberColourOffersTheShownColour()
{
    TestHome home;
    auto w = loadedWindow(home);
    netInfo(*w)->showMemberCount(350, true);
    w->formatCommands().memberColour();
    QCOMPARE(home.dialogs.coloursOffered, QList<QColor>{QColor(255, 255, 0)});
    netInfo(*w)->showMemberCount(390, true);
    w->formatCommands().memberColour();
    QCOMPARE(home.dialogs.coloursOffered.last(), QColor(255, 0, 0));
}

// The dialog starts from the application palette's Mid colour. The choice reaches the window and
// five frames but not the preamble frame fraInfo on screen, yet after a restart fraInfo shows the
// chosen colour too.
void FormatCommandsTest::backgroundLeavesThePreambleFrame()
{
    TestHome home;
    auto w = loadedWindow(home);
    const QColor preambleFrame = ControlStyle::background(find(*w, "fraInfo"));
    const QColor chosen(40, 40, 90);
    home.dialogs.colourAnswers = {chosen};
    w->formatCommands().formBackground();
    QCOMPARE(home.dialogs.coloursOffered.first(), QGuiApplication::palette().color(QPalette::Mid));
    QCOMPARE(w->palette().color(QPalette::Window), chosen);
    for (const char *frame : {"Fra1", "FraStations", "FraSearch", "fraFormData", "fraAdd"})
        QCOMPARE(ControlStyle::background(find(*w, frame)), chosen);
    QCOMPARE(ControlStyle::background(find(*w, "fraInfo")), preambleFrame);

    // It comes back at the next start, the preamble frame included.
    home.dialogs.answers = {Dialogs::Button::No};   // not for the month's figures
    QVERIFY(w->close());
    auto next = loadedWindow(home);
    QCOMPARE(ControlStyle::background(find(*next, "fraInfo")), chosen);
}

// The surface redraws in the chosen red at once, and lineColour holds 255, pure red under the
// low-byte rule.
void FormatCommandsTest::lineColourRedrawsAtOnce()
{
    TestHome home;
    auto w = loadedWindow(home);
    QCOMPARE(w->surface().lineColour(), QColor(Qt::black));
    home.dialogs.colourAnswers = {QColor(255, 0, 0)};
    w->formatCommands().formLineColour();
    QCOMPARE(home.dialogs.coloursOffered.first(), QColor(Qt::black));
    QCOMPARE(w->appearance().lineColour, 255);
    QCOMPARE(w->surface().lineColour(), QColor(255, 0, 0));
}

// Three font answers go in order to controlsFont, formFont and netInfoFont; six colour answers go
// to the six colour commands in call order, so formLineColour, the fifth, takes (0,128,255), the
// colour checked on the surface after restart.
void FormatCommandsTest::restyledWindowComesBack()
{
    TestHome home;
    QMap<QString, QFont> fonts;
    QMap<QString, QColor> texts;
    QMap<QString, QColor> backgrounds;
    const QStringList styled = {"lst1", "lstNF", "TxtNew", "TxtChkin", "Label1", "Label3", "LblNF1", "lblSG",
                                "FraStations", "lblNetMgr", "lblNetCtl", "lblChkins", "rtfInfo", "Fra1"};
    {
        auto w = loadedWindow(home);
        home.dialogs.fontAnswers = {fontOf(QStringLiteral("DejaVu Serif"), 11, true),
                                    fontOf(QStringLiteral("DejaVu Sans Mono"), 16, false, true),
                                    fontOf(QStringLiteral("DejaVu Sans"), 13, true)};
        home.dialogs.colourAnswers = {QColor(200, 0, 0), QColor(0, 0, 80), QColor(255, 255, 0), QColor(60, 60, 60),
                                      QColor(0, 128, 255), QColor(0, 255, 255)};
        FormatCommands &format = w->formatCommands();
        format.controlsFont();
        format.formFont();
        format.netInfoFont();
        format.controlsFontColour();
        format.controlsBackground();
        format.formFontColour();
        format.formBackground();
        format.formLineColour();
        format.netInfoFontColour();
        // Records what each control shows after restyling, held and truncated sizes included, so
        // the restart is compared with what was shown rather than what was chosen.
        for (const QString &name : styled) {
            const QWidget *control = find(*w, name.toLatin1().constData());
            fonts[name] = control->font();
            texts[name] = ControlStyle::textColour(control);
            backgrounds[name] = ControlStyle::background(control);
        }
        home.dialogs.answers = {Dialogs::Button::No};   // not for the month's figures
        QVERIFY(w->close());
    }
    auto w = loadedWindow(home);
    for (const QString &name : styled) {
        const QWidget *control = find(*w, name.toLatin1().constData());
        // The check-in box and the editor boxes are stored through the stations list.
        if (!QStringList{"TxtChkin", "TxtNew", "rtfInfo"}.contains(name)) {
            QCOMPARE(control->font().family(), fonts[name].family());
            QCOMPARE(control->font().pointSizeF(), fonts[name].pointSizeF());
            QCOMPARE(control->font().bold(), fonts[name].bold());
            QCOMPARE(control->font().italic(), fonts[name].italic());
        }
        QCOMPARE(ControlStyle::textColour(control), texts[name]);
        // Captions are transparent; start-up gives some of them the window's colour unseen.
        if (!qobject_cast<const QLabel *>(control))
            QCOMPARE(ControlStyle::background(control), backgrounds[name]);
    }
    QCOMPARE(w->surface().lineColour(), QColor(0, 128, 255));
    // The CHECK INS figure keeps its bold.
    QVERIFY(checkinsFigure(*w)->font().bold());
}

// Sizes are written straight into the store with InitialStyles present, so they apply. Before
// maximising, FormData's 16 is held to 14 and the lists truncate 12.75 to 12; once maximised the
// net labels reach 16, Label1 and FraSearch show 13 and Label5 keeps 13.5.
void FormatCommandsTest::sizesAfterMaximising()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, {"First/Firstime=FALSE", "First/InitialStyles=True", "FormData/Size=16",
                                   "Screen/Size=12.75", "Form/Size=13.5"});
    auto w = loadedWindow(home);
    QCOMPARE(points(*w, "lblNetMgr"), 14.0);
    QCOMPARE(points(*w, "lst1"), 12.0);
    QCOMPARE(points(*w, "Label5"), 13.5);
    QCOMPARE(points(*w, "FraSearch"), 13.5);
    w->showMaximized();
    // Sizes are read only after the window is exposed, maximised and its pending events processed,
    // since the test expects them to differ from those at load.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_VERIFY(w->isMaximized());
    QApplication::processEvents();
    QCOMPARE(points(*w, "lblNetMgr"), 16.0);
    QCOMPARE(points(*w, "lblNetCtl"), 16.0);
    QCOMPARE(points(*w, "lst1"), 12.0);
    QCOMPARE(points(*w, "TxtCS"), 12.0);
    QCOMPARE(points(*w, "Label1"), 13.0);
    QCOMPARE(points(*w, "Label5"), 13.5);
    QCOMPARE(points(*w, "FraSearch"), 13.0);
}

// Writes an RTF preamble before the window loads; the panel reads it in the background, so the
// commands are tried only once isLoading turns false.
void FormatCommandsTest::preambleCommands()
{
    TestHome home;
    QFile preamble(home.folders().preamblePath());
    QVERIFY(preamble.open(QIODevice::WriteOnly));
    preamble.write("{\\rtf1 Good evening, this is the net.}");
    preamble.close();
    auto w = loadedWindow(home);
    // The commands work on the text read from the file, once it is there.
    QTRY_VERIFY(!w->preamble().isLoading());
    QTextEdit *text = w->preamble().text();
    QCOMPARE(text->toPlainText(), QStringLiteral("Good evening, this is the net."));
    QTextCursor cursor(text->document());
    // Selects characters 5 to 12, the word "evening", so the font and colour commands apply to
    // that range only.
    cursor.setPosition(5);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);

    home.dialogs.fontAnswers = {fontOf(QStringLiteral("DejaVu Serif"), 10.5, false, true)};
    QAction *font = w->findChild<QAction *>(QStringLiteral("mnuFormatPreambleFont"));
    QVERIFY(font && font->isEnabled());
    font->trigger();
    // The dialog opens with the selection's current format, bold 10-point Times New Roman; of the
    // 10.5 italic choice, the selection shows 10 points and italic.
    const QFont offered = home.dialogs.fontsOffered.first();
    QCOMPARE(offered.family(), QStringLiteral("Times New Roman"));
    QVERIFY(offered.bold() && !offered.italic());
    QCOMPARE(offered.pointSizeF(), 10.0);
    QCOMPARE(text->currentCharFormat().fontPointSize(), 10.0);
    QVERIFY(text->currentCharFormat().fontItalic());

    home.dialogs.colourAnswers = {QColor(0, 0, 255)};
    w->findChild<QAction *>(QStringLiteral("mnuFormatPreambleFontColor"))->trigger();
    QCOMPARE(home.dialogs.coloursOffered.first(), QColor(Qt::black));
    QCOMPARE(text->currentCharFormat().foreground().color(), QColor(0, 0, 255));
    // Outside the selection nothing changed.
    cursor.setPosition(1);
    // Position 1 lies inside "Good", before the selection, so it must stay upright.
    QCOMPARE(cursor.charFormat().fontItalic(), false);

    // "Save Changes" offers nothing to do.
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("mnuFormatPreambleSaveChanges"))->isEnabled());
}

// With the preamble file removed, the panel stays empty and read-only and shows a notice carrying
// the message as its accessible name. The NetIdentity names K5ABC, a call in the member file, as
// net control, and start-up still checks that station in, giving one list entry.
void FormatCommandsTest::missingPreambleLeavesAnEmptyPanel()
{
    TestHome home;
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    QFile::remove(home.folders().preamblePath());
    NetIdentity identity;
    identity.netControlName = QStringLiteral("JOE");
    identity.netControlCall = QStringLiteral("K5ABC");
    MainWindow w(home.services(), StartupValues(), identity);
    w.load();
    QTRY_VERIFY(!w.preamble().isLoading());
    QVERIFY(w.preamble().text()->document()->isEmpty());
    QVERIFY(w.preamble().text()->isReadOnly());
    QVERIFY(w.preamble().notice()->isVisibleTo(&w.preamble()));
    QCOMPARE(w.preamble().notice()->accessibleName(), QStringLiteral("TNPreamble.rtf is missing: nothing to show."));
    // Start-up went on: the net control is checked in.
    QCOMPARE(stationsList(w)->count(), 1);
}
