/*
 * Paints the mast icon on a transparent square pixmap, measured in sixteenths of its side, so
 * every size keeps the same shape.
 */
#include "SplashArt.h"

#include <QPainter>
#include <QPainterPath>

QPixmap SplashArt::mast(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    const QPointF top(size / 2.0, 6 * unit);

    QPen steel(QColor(60, 60, 70), unit * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(steel);
    painter.drawLine(top, QPointF(size / 2.0 - 3 * unit, size - unit));
    painter.drawLine(top, QPointF(size / 2.0 + 3 * unit, size - unit));
    for (int rung = 1; rung <= 3; ++rung) {
        const qreal y = top.y() + rung * 2.8 * unit;
        // The rung's half-width grows in proportion to its drop below the top and reaches 3 units
        // at the legs' foot. At size 16 the first rung is 2.8 units down of 9, so it is about 0.93
        // wide on each side.
        const qreal half = (y - top.y()) * 3 * unit / (size - unit - top.y());
        painter.drawLine(QPointF(size / 2.0 - half, y), QPointF(size / 2.0 + half, y));
    }

    painter.setPen(QPen(QColor(200, 30, 30), unit * 0.5, Qt::SolidLine, Qt::RoundCap));
    for (int wave = 1; wave <= 3; ++wave) {
        const qreal r = wave * 1.6 * unit;
        const QRectF around(top.x() - r, top.y() - r, 2 * r, 2 * r);
        // Qt arc angles are in sixteenths of a degree, so each wave runs from 30 to 150 degrees,
        // above the tip.
        painter.drawArc(around, 30 * 16, 120 * 16);
    }
    painter.setBrush(QColor(200, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(top, unit * 0.7, unit * 0.7);
    return picture;
}
