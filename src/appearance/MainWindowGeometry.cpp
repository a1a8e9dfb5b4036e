/*
 * Computes, for one client size in twips, the outline, five grid lines and a rectangle for each
 * named control, each one a fraction of the window or of its frame. geometryFor rejects an
 * unusable size with an empty geometry, then draws the lines and places the top band, the left
 * column and the right columns in that order. Each place() call appends a ControlPlacement naming
 * its container; frames are placed first and only their size is passed on, so their children are
 * in the frame's own coordinates. placeRightColumns reads the check-in frame's top through rectOf,
 * so placeLeftColumn must run before it.
 */
#include "MainWindowGeometry.h"

#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Window;
// Frame object names double as container names for the controls placed inside them.
const QString NetInfo = QStringLiteral("fraFormData");
const QString CheckIn = QStringLiteral("Fra1");
const QString MemberEditor = QStringLiteral("fraAdd");
const QString SearchResults = QStringLiteral("FraSearch");
const QString Stations = QStringLiteral("FraStations");
const QString Preamble = QStringLiteral("fraInfo");

// The largest widget Qt makes is 16777215 pixels each way.
constexpr double LargestClientTwips = 16777215.0 * Twips::perPixel;

// Inside the outline and the top of the two column borders, fixed however large the window.
constexpr double OutlineInset = 120;
// Fixed in twips, so the column borders start at the same height whatever the client height; only
// at H = 12000 does H / 5 fall exactly on it.
constexpr double ColumnBordersTop = 2400;

// The left column's row borders lie at H / 2.39 and H / 1.37 with the divisors held in
// single precision, as the arrangement was first measured.
constexpr double UpperRowDivisor = double(2.39f);
constexpr double LowerRowDivisor = double(1.37f);

// Rejects NaN, infinity, zero, negative lengths and lengths above the largest widget; for example
// a zero width makes geometryFor return a geometry with no lines and no placements.
bool usable(double length)
{
    return std::isfinite(length) && length > 0 && length <= LargestClientTwips;
}

QRectF at(double left, double top, double width, double height)
{
    return QRectF(left, top, width, height);
}

} // namespace

// The position always comes from the placement; size comes from the current rectangle where the
// control keeps it. KeepsSize clears both flags, KeepsHeight clears only setsHeight, and SetsAll
// sets both.
QRectF ControlPlacement::appliedTo(const QRectF &current) const
{
    return QRectF(rect.left(), rect.top(), setsWidth ? rect.width() : current.width(),
                  setsHeight ? rect.height() : current.height());
}

MainWindowGeometry MainWindowGeometry::geometryFor(const QSizeF &clientTwips)
{
    MainWindowGeometry geometry;
    if (!usable(clientTwips.width()) || !usable(clientTwips.height()))
        return geometry;
    geometry.client_ = clientTwips;
    geometry.drawLines();
    geometry.placeTopBand();
    geometry.placeLeftColumn();
    geometry.placeRightColumns();
    return geometry;
}

// A linear search in placement order; if a name were placed twice, the first placement would win.
std::optional<ControlPlacement> MainWindowGeometry::placement(QStringView name) const
{
    for (const ControlPlacement &p : placements_) {
        if (p.name == name)
            return p;
    }
    return std::nullopt;
}

// Returns the rectangle so that callers can line later controls up on it.
QRectF MainWindowGeometry::place(const QString &name, const QString &container, const QRectF &rect, Keeps keeps)
{
    placements_.append(ControlPlacement{name, container, rect, keeps != KeepsSize, keeps == SetsAll});
    return rect;
}

// An unplaced name gives an empty rectangle, whose top is 0.
QRectF MainWindowGeometry::rectOf(QStringView name) const
{
    const auto p = placement(name);
    return p ? p->rect : QRectF();
}

// For example, W = 24000 and H = 15000 give column borders at about 14769 and 6857 and the top
// band line at 3000; the left column's row lines fall near 6276 and 10949.
void MainWindowGeometry::drawLines()
{
    const double W = client_.width();
    const double H = client_.height();
    outline_ = QRectF(QPointF(OutlineInset, OutlineInset), QPointF(W - OutlineInset, H - OutlineInset));
    const double rightBorder = W / 1.625;
    const double leftBorder = W / 3.5;
    const double underTopBand = H / 5;
    gridLines_ = {
        QLineF(rightBorder, ColumnBordersTop, rightBorder, H - OutlineInset),
        QLineF(OutlineInset, underTopBand, W - OutlineInset, underTopBand),
        QLineF(leftBorder, ColumnBordersTop, leftBorder, H - OutlineInset),
        QLineF(OutlineInset, H / UpperRowDivisor, leftBorder, H / UpperRowDivisor),
        QLineF(OutlineInset, H / LowerRowDivisor, leftBorder, H / LowerRowDivisor),
    };
}

// The picture, the net information frame and the exit button.
void MainWindowGeometry::placeTopBand()
{
    const double W = client_.width();
    const double H = client_.height();
    // The net information frame shares the picture's top, and only its size goes to placeNetInfo.
    const QRectF image = place(QStringLiteral("Image1"), Window, at(0.0104 * W, 0.0206 * H, 0.17 * W, 0.165 * H));
    placeNetInfo(place(NetInfo, Window, at(0.19 * W, image.top(), 0.68 * W, 0.16 * H)).size());
    place(QStringLiteral("CmdExit"), Window, at(0.9 * W, 0.06 * H, 0.065 * W, 0.08 * H));
}

// Check-in, member editor and search results, one under the other.
void MainWindowGeometry::placeLeftColumn()
{
    const double W = client_.width();
    const double H = client_.height();
    // The frame's left edge is passed on as well, for the status line.
    const QRectF checkIn = place(CheckIn, Window, at(0.0157 * W, 0.21 * H, 0.26 * W, 0.19 * H));
    placeCheckIn(checkIn.size(), checkIn.left());

    const QRectF editor = place(MemberEditor, Window, at(0.0157 * W, 0.43 * H, 0.26 * W, 0.28 * H));
    placeMemberEditor(editor.size());

    // Takes the editor's left edge and width, so the two frames stay aligned.
    placeSearchResults(place(SearchResults, Window, at(editor.left(), 0.75 * H, editor.width(), 0.215 * H)).size());
}

void MainWindowGeometry::placeNetInfo(const QSizeF &frame)
{
    const double w = frame.width();
    const double h = frame.height();
    // The first caption and the first figure act as templates: later captions and values copy
    // their top and height, so each row stays level.
    const QRectF caption = place(QStringLiteral("Label6"), NetInfo, at(0.03 * w, 0.19 * h, 0.095 * w, 0.15 * h));
    const QRectF figure = place(QStringLiteral("lblChkins"), NetInfo, at(0.046 * w, 0.35 * h, 0.06 * w, 0.4 * h));
    place(QStringLiteral("lblPwrE"), NetInfo, at(0.12 * w, figure.top(), figure.width(), figure.height()));
    place(QStringLiteral("lblPwrC"), NetInfo, at(0.21 * w, figure.top(), figure.width(), figure.height()));
    // The "E" and "C" under the power counts keep their own size.
    place(QStringLiteral("Label8"), NetInfo, at(0.13 * w, figure.bottom(), 0, 0), KeepsSize);
    place(QStringLiteral("Label10"), NetInfo, at(0.21 * w, figure.bottom(), 0, 0), KeepsSize);
    place(QStringLiteral("Label1"), NetInfo, at(0.16 * w, caption.top(), caption.width(), caption.height()));
    place(QStringLiteral("Label5"), NetInfo, at(0.29 * w, caption.top(), 0.085 * w, caption.height()));
    // The members figure sets the row that net control, net manager and the change button follow
    // in turn.
    const QRectF members = place(QStringLiteral("lblMembers"), NetInfo, at(0.3 * w, figure.top(), 0.085 * w, figure.height()));
    place(QStringLiteral("Label4"), NetInfo, at(0.44 * w, caption.top(), 0.2 * w, caption.height()));
    const QRectF netControl =
        place(QStringLiteral("lblNetCtl"), NetInfo, at(0.45 * w, members.top(), 0.17 * w, members.height()));
    place(QStringLiteral("Label2"), NetInfo, at(0.68 * w, caption.top(), 0.17 * w, caption.height()));
    const QRectF netManager =
        place(QStringLiteral("lblNetMgr"), NetInfo, at(0.69 * w, netControl.top(), netControl.width(), netControl.height()));
    place(QStringLiteral("CmdChange"), NetInfo, at(0.89 * w, netManager.top(), 0.09 * w, 0.3 * h));
}

// The status line starts at the frame's own left edge in the window, and is 500 twips
// narrower than the frame; in a frame narrower than that it has no width rather than a
// negative one.
void MainWindowGeometry::placeCheckIn(const QSizeF &frame, double frameLeft)
{
    const double w = frame.width();
    const double h = frame.height();
    place(QStringLiteral("Label3"), CheckIn, at(0.028 * w, 0.184 * h, 0.107 * w, 0.19 * h));
    const QRectF entry = place(QStringLiteral("TxtChkin"), CheckIn, at(0.19 * w, 0.092 * h, 0.75 * w, 0.2876 * h));
    const QRectF status =
        place(QStringLiteral("lblStatus"), CheckIn, at(frameLeft, 0.47 * h, std::max(w - 500, 0.0), entry.height()));
    // The ID time shares the entry box's left edge and width and the status line's top.
    place(QStringLiteral("lblIDTime"), CheckIn, at(entry.left(), status.top(), entry.width(), 0.4 * h));
}

void MainWindowGeometry::placeMemberEditor(const QSizeF &frame)
{
    const double w = frame.width();
    const double h = frame.height();
    const QRectF save = place(QStringLiteral("cmdSave"), MemberEditor, at(0.6 * w, 0.09 * h, 0.1265 * w, 0.09 * h));
    place(QStringLiteral("cmdCancel"), MemberEditor, at(0.8 * w, save.top(), save.width(), save.height()));
    place(QStringLiteral("lblMode"), MemberEditor, at(0.0436 * w, 0.1 * h, 0.33 * w, 0.2 * h));
    const QRectF newCall = place(QStringLiteral("TxtNew"), MemberEditor, at(0.06 * w, 0.32 * h, 0.32 * w, 0.13 * h));
    const QRectF newCaption =
        place(QStringLiteral("LblNew"), MemberEditor, at(0.4 * w, 0.37 * h, 0.2 * w, newCall.height()));
    const QRectF call =
        place(QStringLiteral("txtCall"), MemberEditor, at(newCall.left(), 0.48 * h, newCall.width(), newCall.height()));
    const QRectF callCaption =
        place(QStringLiteral("lblCall"), MemberEditor, at(newCaption.left(), 0.53 * h, 0.1 * w, newCaption.height()));
    const QRectF name = place(QStringLiteral("txtName"), MemberEditor, at(call.left(), 0.63 * h, call.width(), call.height()));
    const QRectF nameCaption =
        place(QStringLiteral("lblName"), MemberEditor, at(callCaption.left(), 0.67 * h, 0.2 * w, name.height()));
    // The QTH box keeps its own height.
    place(QStringLiteral("TxtCS"), MemberEditor, at(name.left(), 0.8 * h, 0.45 * w, 0), KeepsHeight);
    place(QStringLiteral("lblCS"), MemberEditor, at(0.54 * w, 0.84 * h, nameCaption.width(), nameCaption.height()));
}

// Each caption is as wide as the list under it, in the same pass.
void MainWindowGeometry::placeSearchResults(const QSizeF &frame)
{
    const double w = frame.width();
    const double h = frame.height();
    // Both lists are worked out before anything is placed, so the captions can take their widths;
    // the placement order is still button, caption, list, caption, list.
    const QRectF unknown = at(0.03 * w, 0.3 * h, 0.3 * w, 0.65 * h);
    const QRectF suggest = at(0.65 * w, unknown.top(), unknown.width(), unknown.height());
    place(QStringLiteral("cmdHide"), SearchResults, at(0.35 * w, 0.45 * h, 0.27 * w, 0.2 * h));
    const QRectF unknownCaption =
        place(QStringLiteral("LblNF1"), SearchResults, at(0.044 * w, 0.15 * h, unknown.width(), 0.15 * h));
    place(QStringLiteral("lstNF"), SearchResults, unknown);
    place(QStringLiteral("lblSG"), SearchResults,
          at(0.65 * w, unknownCaption.top(), suggest.width(), unknownCaption.height()));
    place(QStringLiteral("lstSG"), SearchResults, suggest);
}

// The stations list and the preamble. The preamble text sits where the stations list
// sits in its own frame, 100 twips lower, and its width is a fraction of the window.
void MainWindowGeometry::placeRightColumns()
{
    const double W = client_.width();
    const double H = client_.height();
    // Copies the check-in frame's top; if that frame had not been placed yet, rectOf would give 0.
    const QRectF stations = place(Stations, Window, at(0.295 * W, rectOf(CheckIn).top(), 0.31 * W, 0.757 * H));
    const QRectF list = place(QStringLiteral("lst1"), Stations,
                              at(0.021 * stations.width(), 0.046 * stations.height(), 0.954 * stations.width(),
                                 0.93 * stations.height()));
    const QRectF preamble = place(Preamble, Window, at(0.625 * W, stations.top(), 0.359 * W, 0.75 * H));
    // The list's left and top are in the stations frame's coordinates, but here they are reused
    // inside the preamble frame; the width is a fraction of the whole window, not of the frame.
    place(QStringLiteral("rtfInfo"), Preamble, at(list.left(), list.top() + 100, 0.35 * W, 0.92 * preamble.height()));
}
