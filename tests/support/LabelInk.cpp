/*
 * Measures a label's ink by painting into transparent ARGB images and boxing every pixel that is
 * at least half opaque. drawn() renders the label itself; unclipped() paints the label's shown
 * text in its shown font, resized to the given point size, with a 400-pixel margin all round.
 * drawnWhole() compares the sizes of those two boxes, and fitsAt() checks that the unclipped box
 * lies inside the contents.
 */
#include "LabelInk.h"

#include "widgets/FittedText.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {

// Room around the contents for text that spills out of them.
constexpr int Room = 400;

// Each inked pixel is joined to the box as a 1x1 rectangle, so the result is their bounding box;
// an image with no ink gives an empty QRect.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half-covered edge pixels of smoothed glyphs count as ink.
            if (qAlpha(image.pixel(x, y)) >= 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

namespace LabelInk {

QRect drawn(const QLabel &label)
{
    QImage image = transparentImage(label.size());
    // render() is not const, hence the cast; without DrawWindowBackground the label's background
    // is not painted, so only what it draws counts as ink.
    const_cast<QLabel &>(label).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return inkOf(image);
}

QRect unclipped(const QLabel &label, double points)
{
    const QRect area = label.contentsRect();
    QImage image = transparentImage(area.size() + QSize(2 * Room, 2 * Room));
    QFont font = FittedText::shownFont(label);
    font.setPointSizeF(points);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int wrap = label.wordWrap() ? int(Qt::TextWordWrap) : 0;
    // TextDontClip lets text that is too big spill past the layout rectangle into the margin,
    // where it is still measured.
    painter.drawText(QRect(QPoint(Room, Room), area.size()), int(label.alignment()) | wrap | Qt::TextDontClip,
                     FittedText::shownText(label));
    painter.end();
    // Maps image pixels back to label coordinates: with contents at (4, 2), image pixel (400, 400)
    // becomes (4, 2).
    return inkOf(image).translated(area.topLeft() - QPoint(Room, Room));
}

bool drawnWhole(const QLabel &label)
{
    const QSize drawnInk = drawn(label).size();
    // Only the sizes are compared, not the positions, with one pixel of slack each way.
    const QSize wholeInk = unclipped(label, FittedText::shownFont(label).pointSizeF()).size();
    // Smoothing may colour one pixel more or less at an edge.
    return qAbs(drawnInk.width() - wholeInk.width()) <= 1 && qAbs(drawnInk.height() - wholeInk.height()) <= 1;
}

bool fitsAt(const QLabel &label, double points)
{
    return label.contentsRect().contains(unclipped(label, points));
}

} // namespace LabelInk
