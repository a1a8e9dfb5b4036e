#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

// Where one control of the main window goes, in twips. The rectangle is in the
// coordinates of its container: the window itself (empty container name) or the frame
// the control sits in. A few controls take only part of their place from the arrangement;
// the parts it leaves alone keep what the control already has.
struct ControlPlacement
{
    QString name;      // the control's object name, which stored styles also rely on
    QString container; // object name of the enclosing frame; empty for the window
    QRectF rect;
    bool setsWidth = true;
    bool setsHeight = true;

    // `current` with the parts this placement sets replaced.
    QRectF appliedTo(const QRectF &current) const;
};

// The main window's proportional arrangement for one client-area size: every panel as a
// fixed fraction of the client area, every control as a fixed fraction of its panel, the
// outline 120 twips inside the edge and the five grid lines in the gaps between the
// regions. It only computes; moving widgets and drawing the lines, in the line colour and
// with a pen that fits the gaps, are left to the window.
class MainWindowGeometry
{
public:
    // A client area that is empty, not a number or beyond the largest widget (a
    // minimised window) gives an empty arrangement: nothing is to be moved.
    static MainWindowGeometry geometryFor(const QSizeF &clientTwips);

    bool isEmpty() const { return placements_.isEmpty(); }
    QSizeF clientSize() const { return client_; }

    // Every placed control, panels before the controls inside them.
    const QList<ControlPlacement> &placements() const { return placements_; }
    std::optional<ControlPlacement> placement(QStringView name) const;

    // The rectangle drawn 120 twips inside the client area's edge.
    QRectF outline() const { return outline_; }
    // The grid lines in the order they are numbered after the outline: the right and left
    // column borders (starting 2400 twips down), the line under the top band, and the two
    // row borders of the left column.
    const QList<QLineF> &gridLines() const { return gridLines_; }

private:
    void placeTopBand();
    void placeLeftColumn();
    void placeNetInfo(const QSizeF &frame);
    void placeCheckIn(const QSizeF &frame, double frameLeft);
    void placeMemberEditor(const QSizeF &frame);
    void placeSearchResults(const QSizeF &frame);
    void placeRightColumns();
    void drawLines();

    enum Keeps { SetsAll, KeepsSize, KeepsHeight };
    QRectF place(const QString &name, const QString &container, const QRectF &rect, Keeps keeps = SetsAll);
    QRectF rectOf(QStringView name) const;

    QSizeF client_;
    QRectF outline_;
    QList<QLineF> gridLines_;
    QList<ControlPlacement> placements_;
};
