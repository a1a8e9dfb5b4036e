/*
 * A QLayout whose items are the window's panels. On each setGeometry it gets the arrangement for
 * the new size, in twips, from MainWindowGeometry, then moves each named panel and each named
 * direct child of a panel. The parts a placement leaves alone come from startPlace: the start-up
 * rectangle scaled to the present client size, or the current rectangle when there is no start
 * geometry or no scaling. Named controls that are not found are skipped.
 */
#include "ProportionalLayout.h"

#include "ControlScaling.h"
#include "StartupGeometry.h"
#include "Twips.h"

#include <QWidget>

ProportionalLayout::ProportionalLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

ProportionalLayout::~ProportionalLayout()
{
    // The layout owns its items; the widgets inside them stay with their parents.
    qDeleteAll(items_);
}

void ProportionalLayout::addItem(QLayoutItem *item)
{
    items_.append(item);
}

QLayoutItem *ProportionalLayout::itemAt(int index) const
{
    // QList::value returns null past the end, which tells callers of itemAt that there are no more
    // items.
    return items_.value(index);
}

QLayoutItem *ProportionalLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int ProportionalLayout::count() const
{
    return int(items_.size());
}

QSize ProportionalLayout::sizeHint() const
{
    return designSize();
}

QSize ProportionalLayout::minimumSize() const
{
    // A fixed minimum, so the controls' own minimum sizes never hold the window open.
    return QSize(320, 240);
}

QWidget *ProportionalLayout::panel(const QString &name) const
{
    for (QLayoutItem *item : items_) {
        if (item->widget() && item->widget()->objectName() == name)
            return item->widget();
    }
    return nullptr;
}

QWidget *ProportionalLayout::control(const ControlPlacement &placement) const
{
    if (placement.container.isEmpty())
        return panel(placement.name);
    const QWidget *frame = panel(placement.container);
    // Only direct children of the frame are searched, so a deeper widget with the same name is
    // never moved.
    return frame ? frame->findChild<QWidget *>(placement.name, Qt::FindDirectChildrenOnly) : nullptr;
}

// What the control would have from scaling alone: its start-up place carried to the
// present client size.
QRectF ProportionalLayout::startPlace(const ControlPlacement &placement, const QWidget &control) const
{
    const QRectF current(QPointF(control.x(), control.y()) * Twips::perPixel, Twips::fromPixels(control.size()));
    if (!start_)
        return current;
    const std::optional<QRectF> recorded = start_->place(placement.name);
    const auto scaling = ControlScaling::forResize(start_->clientSize(), arrangement_.clientSize(), Qt::WindowNoState);
    if (!recorded || !scaling)
        return current;
    return scaling->scaled(*recorded);
}

void ProportionalLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrangement_ = MainWindowGeometry::geometryFor(Twips::fromPixels(rect.size()));
    for (const ControlPlacement &placement : arrangement_.placements()) {
        QWidget *w = control(placement);
        if (!w)
            continue;
        QRect place = Twips::toPixels(placement.appliedTo(startPlace(placement, *w)));
        // Panel rectangles are relative to the client area and are shifted by the layout's origin.
        // Control rectangles are relative to their frame and are not shifted.
        if (placement.container.isEmpty())
            place.translate(rect.topLeft());
        w->setGeometry(place);
    }
}
