/*
 * Works out the factors that carry start-up geometry and font sizes to the present client area,
 * and back again. forResize is the only way to build a scaling, and it refuses sizes it cannot
 * divide by. fontSize multiplies by the height ratio and startFontSize divides by it; both clamp
 * the result to FontSizeRules' smallest and largest sizes.
 */
#include "ControlScaling.h"

#include "FontSizeRules.h"

#include <algorithm>
#include <cmath>

namespace {

bool usable(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0;
}

} // namespace

ControlScaling::ControlScaling(double horizontal, double vertical, bool maximised)
    : horizontal_(horizontal), vertical_(vertical), maximised_(maximised)
{
}

std::optional<ControlScaling> ControlScaling::forResize(const QSizeF &startClientTwips, const QSizeF &clientTwips,
                                                        Qt::WindowStates state)
{
    // Zero, negative or non-finite sizes are refused before any division.
    if (state.testFlag(Qt::WindowMinimized) || !usable(startClientTwips) || !usable(clientTwips))
        return std::nullopt;
    // A start-up client area of 9000 by 6000 twips that is now 13500 by 9000, for example, gives
    // 1.5 across and 1.5 down.
    const double horizontal = clientTwips.width() / startClientTwips.width();
    const double vertical = clientTwips.height() / startClientTwips.height();
    // A tiny start-up area against a huge present one overflows the ratio.
    if (!std::isfinite(horizontal) || !std::isfinite(vertical))
        return std::nullopt;
    return ControlScaling(horizontal, vertical, state.testFlag(Qt::WindowMaximized));
}

QRectF ControlScaling::scaled(const QRectF &startGeometry) const
{
    return QRectF(startGeometry.left() * horizontal_, startGeometry.top() * vertical_,
                  startGeometry.width() * horizontal_, startGeometry.height() * vertical_);
}

std::optional<double> ControlScaling::fontSize(double startPoints) const
{
    if (maximised_ || !std::isfinite(startPoints) || startPoints <= 0)
        return std::nullopt;
    const double points = startPoints * vertical_;
    if (!std::isfinite(points))
        return std::nullopt;
    // A 10-point start size at a height ratio of 1.5 gives 15, unless 15 passes the largest size.
    return std::clamp(points, FontSizeRules::smallestPoints, FontSizeRules::largestPoints);
}

std::optional<double> ControlScaling::startFontSize(double presentPoints) const
{
    if (!std::isfinite(presentPoints) || presentPoints <= 0)
        return std::nullopt;
    // Dividing undoes fontSize: 15 points at a ratio of 1.5 gives back 10.
    const double points = maximised_ ? presentPoints : presentPoints / vertical_;
    if (!std::isfinite(points))
        return std::nullopt;
    return std::clamp(points, FontSizeRules::smallestPoints, FontSizeRules::largestPoints);
}
