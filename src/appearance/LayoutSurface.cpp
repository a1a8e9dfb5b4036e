#include "LayoutSurface.h"

#include "ProportionalLayout.h"
#include "Twips.h"

#include <QPainter>

#include <algorithm>

LayoutSurface::LayoutSurface(QWidget *parent)
    : QWidget(parent), layout_(new ProportionalLayout(this))
{
}

void LayoutSurface::addPanel(QWidget *panel)
{
    panel->setParent(this);
    layout_->addWidget(panel);
}

void LayoutSurface::setLineColour(const QColor &colour)
{
    lineColour_ = colour;
    update();
}

int LayoutSurface::penWidth() const
{
    // The narrowest gap is about a fortieth of the height; a third of it is drawn.
    return std::max(1, std::min(width(), height()) / 300);
}

void LayoutSurface::paintEvent(QPaintEvent *)
{
    const MainWindowGeometry &arrangement = layout_->arrangement();
    if (arrangement.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(lineColour_, penWidth(), Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF outline = arrangement.outline();
    painter.drawRect(QRectF(outline.topLeft() / Twips::perPixel, outline.bottomRight() / Twips::perPixel));
    for (const QLineF &line : arrangement.gridLines())
        painter.drawLine(Twips::toPixels(line));
    drawTopEdgeLine(painter);
}

// A fixed line along the top edge, under the menu bar: it keeps its design length at any
// size and its own colour (the window text's), whatever the operator's line colour.
void LayoutSurface::drawTopEdgeLine(QPainter &painter) const
{
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(QPointF(0, 0.5), QPointF(Twips::toPixels(TopEdgeLineLength), 0.5));
}
