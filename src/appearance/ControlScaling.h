#pragma once

#include <QRectF>
#include <QSizeF>
#include <Qt>

#include <optional>

// How a resize carries each control's start-up geometry and font size to the new client
// size: across by the ratio of the widths, down by the ratio of the heights. A minimised
// window scales nothing, and neither does a start-up or present client area that is empty
// or not a number. Which controls to carry, and keeping the start-up values, are the
// window's business.
class ControlScaling
{
public:
    static std::optional<ControlScaling> forResize(const QSizeF &startClientTwips, const QSizeF &clientTwips,
                                                   Qt::WindowStates state);

    double horizontal() const { return horizontal_; }
    double vertical() const { return vertical_; }

    QRectF scaled(const QRectF &startGeometry) const;
    // The start-up size times the height ratio, kept within the sizes a screen shows.
    // Nothing in a maximised window, where the saved sizes are put back instead, nor for
    // a control that had no usable font size at start-up.
    std::optional<double> fontSize(double startPoints) const;
    // The other way: the start-up size this scaling carries to `presentPoints`, so that a
    // size chosen in the present window is kept as the size later resizes scale from. A
    // maximised window shows the sizes unscaled and gives them as they are.
    std::optional<double> startFontSize(double presentPoints) const;

private:
    ControlScaling(double horizontal, double vertical, bool maximised);

    double horizontal_;
    double vertical_;
    bool maximised_;
};
