#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels as a whole number that an int holds whatever the twips were; NaN gives 0.
int wholePixels(double twips)
{
    constexpr double largest = 1 << 30;
    const double pixels = twips / Twips::perPixel;
    if (std::isnan(pixels))
        return 0;
    return int(std::lround(std::clamp(pixels, -largest, largest)));
}

} // namespace

namespace Twips {

QSizeF fromPixels(const QSize &pixels)
{
    return QSizeF(pixels) * perPixel;
}

double toPixels(double twips)
{
    return twips / perPixel;
}

QRect toPixels(const QRectF &twips)
{
    return QRect(wholePixels(twips.left()), wholePixels(twips.top()), wholePixels(twips.width()),
                 wholePixels(twips.height()));
}

QLineF toPixels(const QLineF &twips)
{
    return QLineF(twips.p1() / perPixel, twips.p2() / perPixel);
}

} // namespace Twips
