/*
 * Paints one loaded pixmap scaled to the widget without distortion and centred in it; load swaps
 * the pixmap and schedules a repaint.
 */
#include "ScaledPicture.h"

#include <QPainter>

ScaledPicture::ScaledPicture(QWidget *parent)
    : QWidget(parent)
{
}

bool ScaledPicture::load(const QString &path)
{
    picture_ = QPixmap(path);
    update();
    return hasPicture();
}

QSize ScaledPicture::sizeHint() const
{
    return hasPicture() ? picture_.size() : QSize(0, 0);
}

void ScaledPicture::paintEvent(QPaintEvent *)
{
    if (!hasPicture())
        return;
    // A 400x200 picture in a 100x100 widget becomes 100x50, placed 25 pixels down so the space
    // above and below is equal.
    QSize shown = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    if (shown.isEmpty())
        return;
    QRect place(QPoint(), shown);
    place.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, picture_);
}
