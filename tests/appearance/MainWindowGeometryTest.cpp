/*
 * Checks the main window's layout in twips. MainWindowGeometry::geometryFor turns a client size
 * into placements for each control, an outline and five grid lines. Twips::toPixels rounds twip
 * rectangles to pixels, and ControlScaling::forResize scales a control from the client size at
 * start to the current one. Three sample client sizes drive most rows. A NaN width or height in a
 * row means the placement leaves that dimension as the control already had it. Empty, negative,
 * NaN, infinite and overflowing sizes must give no geometry and no scaling.
 */
#include "MainWindowGeometryTest.h"

#include "appearance/ControlScaling.h"
#include "appearance/MainWindowGeometry.h"
#include "appearance/Twips.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Marks a width, height or font size that the code under test leaves alone. Rows test for it with
// std::isnan, because NaN never compares equal.
constexpr double Kept = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A window of 1000 x 600 pixels: under 12000 twips high, so the column borders start
// below the line under the top band.
const QSizeF Medium(15000, 9000);
// A maximised window on a 1920 x 1080 screen: the column borders cross that line.
const QSizeF Large(28800, 15525);
// 100 x 80 pixels: the check-in frame is narrower than the status line's 500-twip margin.
const QSizeF Tiny(1500, 1200);

// Positions are compared to a hundredth of a twip.
bool near(double actual, double expected)
{
    // The comparison is strict, so an error of exactly 0.01 fails. The expected values are written
    // to three or four decimals.
    return std::abs(actual - expected) < 0.01;
}

QString sizeName(const QSizeF &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Adds one placesControls row named by size and control, such as "15000x9000 Image1". An empty
// container marks a top-level entry, which placesEachControlOnceAfterItsFrame records as a frame.
void placed(const QSizeF &client, const char *name, const char *container, double left, double top, double width,
            double height)
{
    QTest::addRow("%s %s", qPrintable(sizeName(client)), name)
        << client << QString::fromLatin1(name) << QString::fromLatin1(container) << left << top << width << height;
}

void line(const QSizeF &client, int number, const char *what, QLineF expected)
{
    QTest::addRow("%s line %d %s", qPrintable(sizeName(client)), number, what) << client << number << expected;
}

} // namespace

void MainWindowGeometryTest::placesControls_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");  // Kept: the control keeps its own
    QTest::addColumn<double>("height"); // Kept: the control keeps its own

    // Every control at one size.
    placed(Medium, "Image1", "", 156, 185.4, 2550, 1485);
    placed(Medium, "fraFormData", "", 2850, 185.4, 10200, 1440);
    placed(Medium, "Label6", "fraFormData", 306, 273.6, 969, 216);
    placed(Medium, "lblChkins", "fraFormData", 469.2, 504, 612, 576);
    placed(Medium, "lblPwrE", "fraFormData", 1224, 504, 612, 576);
    placed(Medium, "lblPwrC", "fraFormData", 2142, 504, 612, 576);
    placed(Medium, "Label8", "fraFormData", 1326, 1080, Kept, Kept);
    placed(Medium, "Label10", "fraFormData", 2142, 1080, Kept, Kept);
    placed(Medium, "Label1", "fraFormData", 1632, 273.6, 969, 216);
    placed(Medium, "Label5", "fraFormData", 2958, 273.6, 867, 216);
    placed(Medium, "lblMembers", "fraFormData", 3060, 504, 867, 576);
    placed(Medium, "Label4", "fraFormData", 4488, 273.6, 2040, 216);
    placed(Medium, "lblNetCtl", "fraFormData", 4590, 504, 1734, 576);
    placed(Medium, "Label2", "fraFormData", 6936, 273.6, 1734, 216);
    placed(Medium, "lblNetMgr", "fraFormData", 7038, 504, 1734, 576);
    placed(Medium, "CmdChange", "fraFormData", 9078, 504, 918, 432);
    placed(Medium, "CmdExit", "", 13500, 540, 975, 720);
    placed(Medium, "Fra1", "", 235.5, 1890, 3900, 1710);
    placed(Medium, "Label3", "Fra1", 109.2, 314.64, 417.3, 324.9);
    placed(Medium, "TxtChkin", "Fra1", 741, 157.32, 2925, 491.796);
    // lblStatus is 500 twips narrower than Fra1: 3900 - 500 = 3400.
    placed(Medium, "lblStatus", "Fra1", 235.5, 803.7, 3400, 491.796);
    placed(Medium, "lblIDTime", "Fra1", 741, 803.7, 2925, 684);
    placed(Medium, "fraAdd", "", 235.5, 3870, 3900, 2520);
    placed(Medium, "cmdSave", "fraAdd", 2340, 226.8, 493.35, 226.8);
    placed(Medium, "cmdCancel", "fraAdd", 3120, 226.8, 493.35, 226.8);
    placed(Medium, "lblMode", "fraAdd", 170.04, 252, 1287, 504);
    placed(Medium, "TxtNew", "fraAdd", 234, 806.4, 1248, 327.6);
    placed(Medium, "LblNew", "fraAdd", 1560, 932.4, 780, 327.6);
    placed(Medium, "txtCall", "fraAdd", 234, 1209.6, 1248, 327.6);
    placed(Medium, "lblCall", "fraAdd", 1560, 1335.6, 390, 327.6);
    placed(Medium, "txtName", "fraAdd", 234, 1587.6, 1248, 327.6);
    placed(Medium, "lblName", "fraAdd", 1560, 1688.4, 780, 327.6);
    // TxtCS gets a width but keeps its own height.
    placed(Medium, "TxtCS", "fraAdd", 234, 2016, 1755, Kept);
    placed(Medium, "lblCS", "fraAdd", 2106, 2116.8, 780, 327.6);
    placed(Medium, "FraSearch", "", 235.5, 6750, 3900, 1935);
    placed(Medium, "cmdHide", "FraSearch", 1365, 870.75, 1053, 387);
    placed(Medium, "LblNF1", "FraSearch", 171.6, 290.25, 1170, 290.25);
    placed(Medium, "lstNF", "FraSearch", 117, 580.5, 1170, 1257.75);
    placed(Medium, "lblSG", "FraSearch", 2535, 290.25, 1170, 290.25);
    placed(Medium, "lstSG", "FraSearch", 2535, 580.5, 1170, 1257.75);
    placed(Medium, "FraStations", "", 4425, 1890, 4650, 6813);
    placed(Medium, "lst1", "FraStations", 97.65, 313.398, 4436.1, 6336.09);
    placed(Medium, "fraInfo", "", 9375, 1890, 5385, 6750);
    placed(Medium, "rtfInfo", "fraInfo", 97.65, 413.398, 5250, 6210);

    // A second size, for the panels and the controls with a fixed offset or a width
    // taken from another control or from the window.
    placed(Large, "Image1", "", 299.52, 319.815, 4896, 2561.625);
    placed(Large, "fraFormData", "", 5472, 319.815, 19584, 2484);
    placed(Large, "Label8", "fraFormData", 2545.92, 1863, Kept, Kept);
    placed(Large, "CmdChange", "fraFormData", 17429.76, 869.4, 1762.56, 745.2);
    placed(Large, "CmdExit", "", 25920, 931.5, 1872, 1242);
    // Fra1 grows to 3900 x 28800 / 15000 = 7488 here, so lblStatus gets 7488 - 500 = 6988.
    placed(Large, "lblStatus", "Fra1", 452.16, 1386.3825, 6988, 848.3481);
    placed(Large, "lblIDTime", "Fra1", 1422.72, 1386.3825, 5616, 1179.9);
    placed(Large, "TxtCS", "fraAdd", 449.28, 3477.6, 3369.6, Kept);
    placed(Large, "FraSearch", "", 452.16, 11643.75, 7488, 3337.875);
    // The caption is as wide as its list in the same pass, not the list's earlier width.
    placed(Large, "lblSG", "FraSearch", 4867.2, 500.6812, 2246.4, 500.6812);
    placed(Large, "FraStations", "", 8496, 3260.25, 8928, 11752.425);
    placed(Large, "lst1", "FraStations", 187.488, 540.6115, 8517.312, 10929.7553);
    placed(Large, "fraInfo", "", 18000, 3260.25, 10339.2, 11643.75);
    placed(Large, "rtfInfo", "fraInfo", 187.488, 640.6115, 10080, 10712.25);

    // A window too small for the status line's margin: no width, never a negative one.
    placed(Tiny, "Fra1", "", 23.55, 252, 390, 228);
    placed(Tiny, "TxtChkin", "Fra1", 74.1, 20.976, 292.5, 65.5728);
    // Fra1 is only 390 wide, so 390 - 500 would be -110. The width is 0 instead.
    placed(Tiny, "lblStatus", "Fra1", 23.55, 107.16, 0, 65.5728);
    placed(Tiny, "rtfInfo", "fraInfo", 9.765, 141.7864, 525, 828);
}

void MainWindowGeometryTest::placesControls()
{
    QFETCH(QSizeF, client);
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    QFETCH(double, height);

    // placement gives an empty result for an unknown name. The QVERIFY stops the test before it
    // could be dereferenced.
    const auto placement = MainWindowGeometry::geometryFor(client).placement(name);
    QVERIFY(placement);
    QCOMPARE(placement->container, container);
    // setsWidth and setsHeight must be false exactly where the row says Kept.
    QCOMPARE(placement->setsWidth, !std::isnan(width));
    QCOMPARE(placement->setsHeight, !std::isnan(height));

    // What the control had before stands where the arrangement sets nothing.
    const QRectF before(-1, -1, 77, 33);
    const QRectF after = placement->appliedTo(before);
    QVERIFY2(near(after.left(), left), qPrintable(QString::number(after.left())));
    QVERIFY2(near(after.top(), top), qPrintable(QString::number(after.top())));
    QVERIFY2(near(after.width(), std::isnan(width) ? before.width() : width), qPrintable(QString::number(after.width())));
    QVERIFY2(near(after.height(), std::isnan(height) ? before.height() : height),
             qPrintable(QString::number(after.height())));
}

// A layout that places the panels and then their contents relies on this order.
void MainWindowGeometryTest::placesEachControlOnceAfterItsFrame()
{
    const MainWindowGeometry geometry = MainWindowGeometry::geometryFor(Medium);
    QSet<QString> seen;
    QSet<QString> frames;
    // Each name may appear once. An entry without a container is recorded as a frame, and any
    // other entry must name a frame listed earlier. So a control placed before its frame, or
    // inside a control that is not top-level, fails.
    for (const ControlPlacement &p : geometry.placements()) {
        QVERIFY2(!seen.contains(p.name), qPrintable(p.name));
        seen.insert(p.name);
        if (p.container.isEmpty()) {
            frames.insert(p.name);
            continue;
        }
        QVERIFY2(frames.contains(p.container), qPrintable(p.name + " in " + p.container));
    }
    // 44 distinct names, the same number as the Medium rows of placesControls_data.
    QCOMPARE(seen.size(), 44);
}

void MainWindowGeometryTest::drawsOutlineAndGridLines_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<int>("number"); // 1 is the outline, from its top left to its bottom right corner
    QTest::addColumn<QLineF>("expected");

    // The outline is inset 120 twips from each edge: 15000 - 120 = 14880 and 9000 - 120 = 8880.
    line(Medium, 1, "outline", QLineF(120, 120, 14880, 8880));
    // The column borders start at 2400 at both sizes and end on the outline's bottom edge. The
    // right border sits at 8/13 of the width (15000 x 8 / 13 = 9230.769) and the left at 2/7
    // (4285.714).
    line(Medium, 2, "right column border", QLineF(9230.769, 2400, 9230.769, 8880));
    // Under 12000 twips high the column borders start below this line.
    line(Medium, 3, "under the top band", QLineF(120, 1800, 14880, 1800));
    line(Medium, 4, "left column border", QLineF(4285.714, 2400, 4285.714, 8880));
    // These two lines run from the outline's left edge to the left column border.
    line(Medium, 5, "under the check-in panel", QLineF(120, 3765.690, 4285.714, 3765.690));
    line(Medium, 6, "under the member editor", QLineF(120, 6569.343, 4285.714, 6569.343));

    line(Large, 1, "outline", QLineF(120, 120, 28680, 15405));
    line(Large, 2, "right column border", QLineF(17723.077, 2400, 17723.077, 15405));
    // Taller than 12000 twips, the column borders start above this line and cross it.
    line(Large, 3, "under the top band", QLineF(120, 3105, 28680, 3105));
    line(Large, 4, "left column border", QLineF(8228.571, 2400, 8228.571, 15405));
    line(Large, 5, "under the check-in panel", QLineF(120, 6495.816, 8228.571, 6495.816));
    line(Large, 6, "under the member editor", QLineF(120, 11332.117, 8228.571, 11332.117));
}

void MainWindowGeometryTest::drawsOutlineAndGridLines()
{
    QFETCH(QSizeF, client);
    QFETCH(int, number);
    QFETCH(QLineF, expected);

    const MainWindowGeometry geometry = MainWindowGeometry::geometryFor(client);
    // Five grid lines, not counting the outline.
    QCOMPARE(geometry.gridLines().size(), 5);
    // The outline is a rectangle, so it is compared as its top-left to bottom-right diagonal.
    const QLineF actual = number == 1 ? QLineF(geometry.outline().topLeft(), geometry.outline().bottomRight())
                                      : geometry.gridLines().at(number - 2);
    QVERIFY2(near(actual.x1(), expected.x1()) && near(actual.y1(), expected.y1()) && near(actual.x2(), expected.x2())
                 && near(actual.y2(), expected.y2()),
             qPrintable(QStringLiteral("%1,%2 %3,%4").arg(actual.x1()).arg(actual.y1()).arg(actual.x2()).arg(actual.y2())));
}

// A minimised window reports an empty client area: nothing moves and nothing is drawn.
void MainWindowGeometryTest::unusableClientAreaPlacesNothing_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::newRow("minimised") << QSizeF(0, 0);
    QTest::newRow("no height") << QSizeF(15000, 0);
    QTest::newRow("no width") << QSizeF(0, 9000);
    QTest::newRow("negative width") << QSizeF(-15000, 9000);
    QTest::newRow("not a number") << QSizeF(std::nan(""), 9000);
    QTest::newRow("infinite") << QSizeF(15000, Inf);
    // 1e300 twips is far beyond any widget, so it counts as unusable just like zero, negative, NaN
    // and infinite sizes.
    QTest::newRow("beyond the largest widget") << QSizeF(15000, 1e300);
}

void MainWindowGeometryTest::unusableClientAreaPlacesNothing()
{
    QFETCH(QSizeF, client);
    const MainWindowGeometry geometry = MainWindowGeometry::geometryFor(client);
    QVERIFY(geometry.isEmpty());
    QVERIFY(geometry.placements().isEmpty());
    QVERIFY(geometry.gridLines().isEmpty());
    // No lookup succeeds, even for fraInfo, which every usable size in placesControls_data places.
    QVERIFY(!geometry.placement(u"fraInfo"));
}

void MainWindowGeometryTest::convertsToPixels_data()
{
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QRect>("pixels");
    // 15 twips to a pixel: 9375 / 15 = 625 and 1890 / 15 = 126.
    QTest::newRow("whole pixels") << QRectF(9375, 1890, 5385, 6750) << QRect(625, 126, 359, 450);
    // Rounded to the nearest pixel: 97.65 / 15 = 6.51 gives 7, and 413.398 / 15 = 27.56 gives 28.
    QTest::newRow("to the nearest pixel") << QRectF(97.65, 413.398, 5250, 6210) << QRect(7, 28, 350, 414);
    QTest::newRow("a kept size of nothing") << QRectF(1326, 1080, 0, 0) << QRect(88, 72, 0, 0);
    // Values beyond an int are clamped to plus or minus 1 << 30.
    QTest::newRow("beyond what an int holds") << QRectF(0, 0, 1e300, -1e300) << QRect(0, 0, 1 << 30, -(1 << 30));
    // A NaN coordinate becomes 0 while the others still convert: 15, 30 and 45 give 1, 2 and 3.
    QTest::newRow("not a number") << QRectF(std::nan(""), 15, 30, 45) << QRect(0, 1, 2, 3);
}

void MainWindowGeometryTest::convertsToPixels()
{
    QFETCH(QRectF, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(Twips::toPixels(twips), pixels);
}

void MainWindowGeometryTest::scalesFromStartGeometry_data()
{
    QTest::addColumn<QSizeF>("start");
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("scales");
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<double>("fontSize"); // Kept: the font is not touched

    // A control that started at 1000, 2000, 300, 400 with a 12-point font.
    const int normal = Qt::WindowNoState;
    // Horizontal measures follow the width ratio and vertical ones the height ratio. Halving the
    // width gives left 500 and width 150, while top and height stay.
    QTest::newRow("narrower") << Medium << QSizeF(7500, 9000) << normal << true << QRectF(500, 2000, 150, 400) << 12.0;
    // The font follows the height ratio: doubling the height doubles 12 points to 24.
    QTest::newRow("taller") << Medium << QSizeF(15000, 18000) << normal << true << QRectF(1000, 4000, 300, 800) << 24.0;
    // A maximised window scales both ways by 2, but no font size is returned.
    QTest::newRow("maximised keeps the saved sizes")
        << Medium << QSizeF(30000, 18000) << int(Qt::WindowMaximized) << true << QRectF(2000, 4000, 600, 800) << Kept;
    // 9000 down to 150 is a ratio of 1/60. Top becomes 2000 / 60 = 33.333 and height 6.667, while
    // the 0.2 points that 12 / 60 gives is raised to 1.
    QTest::newRow("very low window keeps fonts readable")
        << Medium << QSizeF(15000, 150) << normal << true << QRectF(1000, 33.333, 300, 6.667) << 1.0;
    // A ratio of 100 would give 1200 points, so the font is held at 288.
    QTest::newRow("very tall window keeps fonts on the screen")
        << Medium << QSizeF(15000, 900000) << normal << true << QRectF(1000, 200000, 300, 40000) << 288.0;
    // A minimised window gives no scaling, even when the maximised flag is also set.
    QTest::newRow("minimised") << Medium << Medium << int(Qt::WindowMinimized) << false << QRectF() << Kept;
    QTest::newRow("minimised from maximised")
        << Medium << Medium << int(Qt::WindowMinimized | Qt::WindowMaximized) << false << QRectF() << Kept;
    QTest::newRow("empty client area") << Medium << QSizeF(0, 0) << normal << false << QRectF() << Kept;
    QTest::newRow("client area not a number")
        << Medium << QSizeF(std::nan(""), 9000) << normal << false << QRectF() << Kept;
    QTest::newRow("started empty") << QSizeF(0, 0) << Medium << normal << false << QRectF() << Kept;
    // 1e10 / 1e-300 overflows a double, so no scaling is returned.
    QTest::newRow("ratio beyond a double") << QSizeF(1e-300, 1e-300) << QSizeF(1e10, 1e10) << normal << false
                                           << QRectF() << Kept;
}

void MainWindowGeometryTest::scalesFromStartGeometry()
{
    QFETCH(QSizeF, start);
    QFETCH(QSizeF, client);
    QFETCH(int, state);
    QFETCH(bool, scales);
    QFETCH(QRectF, geometry);
    QFETCH(double, fontSize);

    // forResize returns an empty result when nothing should move. The rest of the test runs only
    // when a scaling exists.
    const auto scaling = ControlScaling::forResize(start, client, Qt::WindowStates(state));
    QCOMPARE(bool(scaling), scales);
    if (!scaling)
        return;
    // This is the starting control from the row comment, scaled by that row's ratios.
    const QRectF scaled = scaling->scaled(QRectF(1000, 2000, 300, 400));
    QVERIFY(near(scaled.left(), geometry.left()) && near(scaled.top(), geometry.top()));
    QVERIFY(near(scaled.width(), geometry.width()) && near(scaled.height(), geometry.height()));
    const auto font = scaling->fontSize(12);
    QCOMPARE(bool(font), !std::isnan(fontSize));
    if (font)
        QVERIFY2(near(*font, fontSize), qPrintable(QString::number(*font)));
    // A control without a font size at start-up gets none.
    QVERIFY(!scaling->fontSize(0));
    // NaN likewise gives no font size, whatever the ratio.
    QVERIFY(!scaling->fontSize(std::nan("")));
}
