#include "MainWindowLayoutTest.h"

#include "AppTestSupport.h"
#include "LabelInk.h"
#include "MainWindowParts.h"
#include "TestHome.h"
#include "app/MainWindow.h"
#include "app/NetInfoPanel.h"
#include "members/MemberEditor.h"
#include "platform/Dialogs.h"
#include "checkin/CheckinDesk.h"
#include "roster/StatusText.h"
#include "widgets/WideCaretLineEdit.h"
#include "widgets/FittedText.h"
#include "appearance/FormatCommands.h"
#include "appearance/LayoutSurface.h"
#include "appearance/MainWindowGeometry.h"
#include "appearance/NoticeBar.h"
#include "appearance/ProportionalLayout.h"
#include "appearance/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

using namespace MainWindowParts;

namespace {

const QStringList Panels = {"Image1", "fraFormData", "CmdExit", "Fra1", "fraAdd", "FraSearch", "FraStations", "fraInfo"};

std::unique_ptr<MainWindow> shownWindow(TestHome &home)
{
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    auto w = std::make_unique<MainWindow>(home.services());
    w->load();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("the main window was not shown");
    return w;
}

// Resizes the window so that its client area is `client` pixels.
void setClientSize(MainWindow &w, QSize client)
{
    w.resize(w.size() + client - w.surface().size());
    QApplication::processEvents();
}

// A window started on a screen of `screen` pixels, loaded and shown.
std::unique_ptr<MainWindow> shownWindowOn(TestHome &home, QSize screen)
{
    StartupValues startup;
    startup.screenWidthPx = screen.width();
    startup.screenHeightPx = screen.height();
    auto w = std::make_unique<MainWindow>(home.services(), startup, NetIdentity());
    w->load();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("the main window was not shown");
    return w;
}

QFont fontOf(double points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

// Maximises or restores the window and waits for the resize that brings.
void setMaximised(MainWindow &w, bool maximised)
{
    const QSize before = w.surface().size();
    if (maximised)
        w.showMaximized();
    else
        w.showNormal();
    QTRY_VERIFY(w.isMaximized() == maximised && w.surface().size() != before);
}

// The sizes the three Format font commands gave for 14, 16 and 12 points; a maximised
// window shows them too.
void compareChosenSizes(const MainWindow &w)
{
    for (const char *list : {"lst1", "lstNF", "lstSG"})
        QCOMPARE(find(w, list)->font().pointSizeF(), 14.0);
    for (const char *caption : {"Label1", "Label3", "LblNew", "LblNF1", "lblCS", "FraStations"})
        QCOMPARE(find(w, caption)->font().pointSizeF(), 16.0);
    QCOMPARE(netManagerLabel(w)->font().pointSizeF(), 12.0);
    QCOMPARE(netControlLabel(w)->font().pointSizeF(), 12.0);
}

// What an operator does to the window in a net: maximise it, restore it, drag it
// larger and smaller, and bring it back to the size it started at.
void maximiseRestoreAndResize(MainWindow &w, QSize start)
{
    setMaximised(w, true);
    compareChosenSizes(w);
    setMaximised(w, false);
    for (const QSize client : {start * 0.7, start + QSize(120, 90), QSize(start.width(), start.height() * 3 / 2)})
        setClientSize(w, client);
    setClientSize(w, start);
    compareChosenSizes(w);
}

const QSize Screen1024(1024, 768);
const QSize Screen1280(1280, 1024);
const QSize Screen1920(1920, 1080);
const QSize DesignWindow; // an unmeasured screen: the window's design size and the drawn fonts

const QStringList Captions = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label10",
                              "LblNew", "lblCall", "lblName", "lblCS", "lblMode", "LblNF1", "lblSG"};

// The label's text is drawn whole, in a font whose text is no wider than the label's contents.
void verifyShownWhole(const QLabel &label)
{
    const QString text = FittedText::shownText(label);
    const QFont shown = FittedText::shownFont(label);
    const QRect contents = label.contentsRect();
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRectF needed = QFontMetricsF(shown).boundingRect(QRectF(contents), wrap, text);
    const QString where = QStringLiteral("%1 \"%2\" at %3 points in %4 x %5, drawn %6 x %7, whole %8 x %9")
                              .arg(label.objectName(), text)
                              .arg(shown.pointSizeF())
                              .arg(contents.width())
                              .arg(contents.height())
                              .arg(LabelInk::drawn(label).width())
                              .arg(LabelInk::drawn(label).height())
                              .arg(LabelInk::unclipped(label, shown.pointSizeF()).width())
                              .arg(LabelInk::unclipped(label, shown.pointSizeF()).height());
    QVERIFY2(needed.width() <= contents.width(), qPrintable(where));
    QVERIFY2(LabelInk::drawnWhole(label), qPrintable(where));
}

QRect lineBand(const QLineF &line, int pen)
{
    const QRectF band = QRectF(line.p1(), line.p2()).normalized();
    return band.adjusted(-pen / 2.0 - 1, -pen / 2.0 - 1, pen / 2.0 + 1, pen / 2.0 + 1).toAlignedRect();
}

} // namespace

void MainWindowLayoutTest::panelsFollowTheClientArea_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("warning");
    QTest::newRow("lower than 12000 twips") << QSize(1000, 600) << false;
    QTest::newRow("a 1280 x 1024 screen") << QSize(1270, 930) << false;
    QTest::newRow("a 1920 x 1080 screen") << QSize(1910, 1000) << false;
    // A warning bar above takes its height; the arrangement follows what is left.
    QTest::newRow("under a warning") << QSize(1000, 600) << true;
}

void MainWindowLayoutTest::panelsFollowTheClientArea()
{
    QFETCH(QSize, client);
    QFETCH(bool, warning);
    TestHome home;
    auto w = shownWindow(home);
    if (warning)
        w->noticeBar().showWarning(QStringLiteral("The journal cannot be written."));
    setClientSize(*w, client);
    QCOMPARE(w->surface().size(), client);
    if (warning)
        QCOMPARE(w->surface().y(), w->noticeBar().geometry().bottom() + 1);

    const MainWindowGeometry arrangement = MainWindowGeometry::geometryFor(Twips::fromPixels(client));
    for (const ControlPlacement &placement : arrangement.placements()) {
        const QWidget *control = find(*w, placement.name.toLatin1().constData());
        const QRect expected = Twips::toPixels(placement.rect);
        QCOMPARE(control->pos(), expected.topLeft());
        if (placement.setsWidth)
            QCOMPARE(control->width(), expected.width());
        if (placement.setsHeight)
            QCOMPARE(control->height(), expected.height());
        if (!placement.container.isEmpty())
            QCOMPARE(control->parentWidget()->objectName(), placement.container);
    }
    if (client == QSize(1000, 600))
        QCOMPARE(find(*w, "fraInfo")->geometry(), QRect(625, 126, 359, 450));

    // The outline and every grid line, drawn with the surface's pen, run in the gaps.
    const int pen = w->surface().penWidth();
    QList<QLineF> lines = arrangement.gridLines();
    const QRectF outline = arrangement.outline();
    lines += {QLineF(outline.topLeft(), outline.topRight()), QLineF(outline.topLeft(), outline.bottomLeft()),
              QLineF(outline.topRight(), outline.bottomRight()), QLineF(outline.bottomLeft(), outline.bottomRight())};
    for (int n = 0; n < lines.size(); ++n) {
        const QRect band = lineBand(Twips::toPixels(lines[n]), pen);
        // The column borders start 2400 twips down, behind the top band in a tall window.
        const bool columnBorder = n == 0 || n == 2;
        for (const QString &panel : Panels) {
            if (columnBorder && (panel == QLatin1String("fraFormData") || panel == QLatin1String("Image1")))
                continue;
            const QRect place = find(*w, panel.toLatin1().constData())->geometry();
            QVERIFY2(!band.intersects(place), qPrintable(QStringLiteral("a line crosses %1").arg(panel)));
        }
    }
}

void MainWindowLayoutTest::topEdgeLineKeepsItsLength()
{
    TestHome home;
    auto w = shownWindow(home);
    setClientSize(*w, QSize(1910, 1000));
    w->surface().setLineColour(Qt::red);
    const QImage drawn = w->surface().grab().toImage();
    const QColor text = w->surface().palette().color(QPalette::WindowText);
    const QColor background = w->surface().palette().color(QPalette::Window);
    QVERIFY(text != background);

    // 17520 twips are 1168 pixels, whatever the window's width; panels standing on the
    // edge cover their part of it.
    int drawnPixels = 0;
    for (int x = 0; x < 1168; ++x) {
        if (w->surface().childAt(x, 0))
            continue;
        QCOMPARE(drawn.pixelColor(x, 0), text);
        ++drawnPixels;
    }
    QVERIFY(drawnPixels > 100);
    for (int x = 1170; x < 1900; x += 50) {
        if (!w->surface().childAt(x, 0))
            QCOMPARE(drawn.pixelColor(x, 0), background);
    }
}

void MainWindowLayoutTest::minimiseAndRestoreKeepTheArrangement()
{
    TestHome home;
    auto w = shownWindow(home);
    setClientSize(*w, QSize(1000, 600));
    const QRect stations = find(*w, "FraStations")->geometry();
    const QFont caption = find(*w, "Label1")->font();

    w->showMinimized();
    QApplication::processEvents();
    QCOMPARE(find(*w, "FraStations")->geometry(), stations);
    QCOMPARE(find(*w, "Label1")->font(), caption);

    w->showNormal();
    QApplication::processEvents();
    setClientSize(*w, QSize(1000, 600));
    QCOMPARE(find(*w, "FraStations")->geometry(), stations);
    QCOMPARE(find(*w, "Label1")->font().pointSizeF(), caption.pointSizeF());
}

void MainWindowLayoutTest::resizingScalesFontsFromStart()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    MainWindow w(home.services());
    w.load();
    const QSize start = w.surface().size();
    const double caption = find(w, "Label1")->font().pointSizeF();
    const double figure = checkinsFigure(w)->font().pointSizeF();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    setClientSize(w, QSize(start.width(), start.height() * 2));
    QCOMPARE(find(w, "Label1")->font().pointSizeF(), caption * 2);
    QCOMPARE(checkinsFigure(w)->font().pointSizeF(), figure * 2);
    // A size the arrangement leaves alone is scaled from the start too.
    const QSize qthBox = find(w, "TxtCS")->size();
    setClientSize(w, QSize(start.width(), start.height() * 4));
    QCOMPARE(find(w, "TxtCS")->height(), qthBox.height() * 2);

    setClientSize(w, start);
    QCOMPARE(find(w, "Label1")->font().pointSizeF(), caption);
    QCOMPARE(checkinsFigure(w)->font().pointSizeF(), figure);
}

void MainWindowLayoutTest::chosenFontsSurviveResizesAndRestart_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("chosenMaximised");
    const QStringList stored = {"First/Firstime=FALSE", "First/InitialStyles=True", "Screen/Size=11",
                                "Form/Size=13", "FormData/Size=13"};
    QTest::newRow("1024 x 768, first run") << QSize(1024, 768) << QStringList() << false;
    QTest::newRow("1280 x 1024, first run") << QSize(1280, 1024) << QStringList() << false;
    QTest::newRow("1920 x 1080, first run") << QSize(1920, 1080) << QStringList() << false;
    QTest::newRow("1024 x 768, stored styles") << QSize(1024, 768) << stored << false;
    QTest::newRow("1920 x 1080, stored styles") << QSize(1920, 1080) << stored << false;
    QTest::newRow("1280 x 1024, chosen maximised") << QSize(1280, 1024) << QStringList() << true;
    QTest::newRow("1920 x 1080, stored styles, chosen maximised") << QSize(1920, 1080) << stored << true;
}

// The operator's sizes are what resizes scale from, not the design's; the end stores
// them as chosen, whatever size the window then has, and the next start shows them.
void MainWindowLayoutTest::chosenFontsSurviveResizesAndRestart()
{
    QFETCH(QSize, screen);
    QFETCH(QStringList, stored);
    QFETCH(bool, chosenMaximised);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, stored);
    {
        auto w = shownWindowOn(home, screen);
        const QSize start = w->surface().size();
        // The program opens maximised: that is where most choices are made.
        if (chosenMaximised)
            setMaximised(*w, true);
        home.dialogs.fontAnswers = {fontOf(14), fontOf(16), fontOf(12)};
        w->formatCommands().controlsFont();
        w->formatCommands().formFont();
        w->formatCommands().netInfoFont();
        compareChosenSizes(*w);
        if (chosenMaximised)
            setMaximised(*w, false);

        maximiseRestoreAndResize(*w, start);
        if (QTest::currentTestFailed())
            return;
        setClientSize(*w, start * 0.8);
        // Closing asks, as 73 does, whether the net goes into the month: it does not.
        home.dialogs.answers = {Dialogs::Button::No};
        w->close();
        QVERIFY(w->hasEnded());
    }
    const QStringList chosen = {"Screen/Size=14", "Form/Size=16", "FormData/Size=12"};
    for (const QString &entry : chosen)
        QCOMPARE(AppTest::entryLike(home.settings, entry), entry);

    auto w = shownWindowOn(home, screen);
    compareChosenSizes(*w);
    maximiseRestoreAndResize(*w, w->surface().size());
    // Ending in a maximised window stores the same.
    setMaximised(*w, true);
    w->close();
    for (const QString &entry : chosen)
        QCOMPARE(AppTest::entryLike(home.settings, entry), entry);
}

void MainWindowLayoutTest::repaintsLeaveTheFocusAlone_data()
{
    QTest::addColumn<bool>("adding");
    QTest::newRow("adding a member") << true;
    QTest::newRow("no command running") << false;
}

void MainWindowLayoutTest::repaintsLeaveTheFocusAlone()
{
    QFETCH(bool, adding);
    TestHome home;
    auto w = shownWindow(home);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (adding)
        w->memberEditor().startAdd();
    QWidget *nameBox = find(*w, "txtName");
    nameBox->setVisible(true);
    nameBox->setFocus();
    QCOMPARE(QApplication::focusWidget(), nameBox);

    // The identification reminder blinks by repainting: the box keeps the keyboard.
    for (int blink = 0; blink < 3; ++blink) {
        idAlertLabel(*w)->setVisible(blink % 2 == 0);
        w->repaint();
        QApplication::processEvents();
    }
    QCOMPARE(QApplication::focusWidget(), nameBox);

    // A resize lays the window out anew and, unless a member is being added, hands the
    // keyboard back to the check-in box.
    setClientSize(*w, w->surface().size() + QSize(40, 30));
    QCOMPARE(QApplication::focusWidget(), adding ? nameBox : static_cast<QWidget *>(callBox(*w)));
}

void MainWindowLayoutTest::smallScreenShrinksCaptionsNotLists()
{
    // On a 1024 x 768 screen the drawn sizes shrink so the captions fit their places, but
    // no further than 8 points; the lists keep their drawn print, which the operator reads
    // on the air.
    TestHome home;
    StartupValues startup;
    startup.screenWidthPx = 1024;
    startup.screenHeightPx = 768;
    MainWindow w(home.services(), startup, NetIdentity());

    QCOMPARE(part<QWidget>(w, "Label1")->font().pointSizeF(), 8.0);
    for (const char *small : {"LblNew", "lblCall", "lblName", "lblCS", "fraAdd", "TxtNew"})
        QCOMPARE(part<QWidget>(w, small)->font().pointSizeF(), 8.0);
    QCOMPARE(part<QWidget>(w, "lblChkins")->font().pointSizeF(), 24 * 0.64);
    QCOMPARE(part<QWidget>(w, "lst1")->font().pointSizeF(), 10.5);
    QCOMPARE(part<QWidget>(w, "lstNF")->font().pointSizeF(), 12.0);
    QCOMPARE(part<QWidget>(w, "lstSG")->font().pointSizeF(), 12.0);
}

void MainWindowLayoutTest::captionsReadableWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("formFont"); // 0: the design's
    QTest::newRow("1024 x 768") << Screen1024 << 0.0;
    QTest::newRow("1280 x 1024") << Screen1280 << 0.0;
    QTest::newRow("1920 x 1080") << Screen1920 << 0.0;
    QTest::newRow("design window") << DesignWindow << 0.0;
    QTest::newRow("1024 x 768, FORM Font 14") << Screen1024 << 14.0;
    QTest::newRow("1280 x 1024, FORM Font 18") << Screen1280 << 18.0;
    QTest::newRow("1920 x 1080, FORM Font 24") << Screen1920 << 24.0;
}

// A small screen takes the drawn sizes down, never below 8 points, and a caption too long
// for its place, there or with the operator's larger fonts, is shown smaller but whole.
// The lists read on the air are never made smaller than drawn.
void MainWindowLayoutTest::captionsReadableWhole()
{
    QFETCH(QSize, screen);
    QFETCH(double, formFont);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    auto w = shownWindowOn(home, screen);
    if (formFont > 0) {
        home.dialogs.fontAnswers = {fontOf(formFont)};
        w->formatCommands().formFont();
    }
    w->memberEditor().startAdd();
    QApplication::processEvents();

    for (const QString &name : Captions) {
        const QLabel *caption = part<QLabel>(*w, qPrintable(name));
        if (formFont == 0)
            QVERIFY2(caption->font().pointSizeF() >= 8, qPrintable(name));
        verifyShownWhole(*caption);
    }
    for (const char *frame : {"fraFormData", "FraStations", "FraSearch", "fraAdd"})
        QVERIFY2(find(*w, frame)->font().pointSizeF() >= 8, frame);
    QVERIFY(stationsList(*w)->font().pointSizeF() >= 10.5);
    QVERIFY(unknownCalls(*w)->font().pointSizeF() >= 12);
    QVERIFY(suggestions(*w)->font().pointSizeF() >= 12);
}

void MainWindowLayoutTest::figuresAndStatusShownWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    AddResult full;
    full.outcome = AddOutcome::Full;
    full.memberCount = 399;
    const QString statuses[] = {
        StatusText::addOutcome(full, QStringLiteral("KD9ABC")),
        StatusText::fileError(QStringLiteral("cannot write \"/home/operator/Kestrelo Net/Version 1/DORVA.dat\": "
                                             "no space left on device")),
        StatusText::invalidCall(QStringLiteral("KD9ABCDEFGH")),
        StatusText::notFound(QStringLiteral("W1AW")),
    };
    for (const auto &[size, where] : {std::pair(Screen1024, "1024 x 768"), std::pair(DesignWindow, "design window")}) {
        for (const QString &status : statuses)
            QTest::addRow("%s, status %s", where, qPrintable(status.trimmed().left(20))) << size << "lblStatus" << status;
        for (const char *figure : {"lblChkins", "lblMembers", "lblPwrE", "lblPwrC"}) {
            for (const char *number : {"4079", "12345"})
                QTest::addRow("%s, %s %s", where, figure, number) << size << figure << number;
        }
    }
}

// The status line and the NET INFO figures are shown whole, smaller where they must be.
void MainWindowLayoutTest::figuresAndStatusShownWhole()
{
    QFETCH(QSize, screen);
    QFETCH(QString, control);
    QFETCH(QString, text);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    auto w = shownWindowOn(home, screen);
    const int number = text.toInt();
    if (control == QLatin1String("lblStatus")) {
        w->checkinDesk().setStatus(text);
        w->checkinDesk().showStatus();
    } else if (control == QLatin1String("lblChkins")) {
        netInfo(*w)->showCheckins(number);
    } else if (control == QLatin1String("lblMembers")) {
        netInfo(*w)->showMemberCount(number, false);
    } else {
        netInfo(*w)->setPowerTallies(control == QLatin1String("lblPwrE") ? number : 0,
                                     control == QLatin1String("lblPwrC") ? number : 0);
    }
    QApplication::processEvents();
    const QLabel *label = part<QLabel>(*w, qPrintable(control));
    QCOMPARE(FittedText::shownText(*label), text.trimmed());
    verifyShownWhole(*label);
}
