#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// The main window's arrangement is worked out in twips, 1440 to the inch and 15 to a
// pixel at 96 dots per inch, so the same numbers hold on any screen. These convert
// between twips and the pixels that widgets and painters take; the rounding to whole
// pixels happens here and nowhere else.
namespace Twips {

inline constexpr double perPixel = 15.0;

QSizeF fromPixels(const QSize &pixels);
double toPixels(double twips);
// Left, top, width and height each rounded to the nearest pixel.
QRect toPixels(const QRectF &twips);
QLineF toPixels(const QLineF &twips);

} // namespace Twips
