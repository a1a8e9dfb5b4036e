/*
 * Builds the start-up record by asking the main window's arrangement where each named control goes
 * at the starting client size. Later passes find the controls by name again to scale their fonts
 * or to take up sizes the operator set. A name with no control on the surface is skipped, both
 * when recording and on every later pass.
 */
#include "StartupGeometry.h"

#include "ControlScaling.h"
#include "ControlStyle.h"
#include "MainWindowGeometry.h"
#include "Twips.h"

#include <QWidget>

StartupGeometry StartupGeometry::record(const QWidget &surface, const QSizeF &clientTwips)
{
    StartupGeometry start;
    start.client_ = clientTwips;
    const MainWindowGeometry arrangement = MainWindowGeometry::geometryFor(clientTwips);
    for (const ControlPlacement &placement : arrangement.placements()) {
        const QWidget *control = ControlStyle::findOne(surface, placement.name);
        if (!control)
            continue;
        // An invalid size hint of -1 is raised to 0 before conversion. The result is what the
        // arrangement keeps wherever it leaves the size alone.
        const QRectF asked(QPointF(), Twips::fromPixels(control->sizeHint().expandedTo(QSize(0, 0))));
        start.controls_.append({placement.name, placement.appliedTo(asked), control->font().pointSizeF()});
    }
    return start;
}

std::optional<QRectF> StartupGeometry::place(QStringView name) const
{
    for (const Control &control : controls_) {
        if (control.name == name)
            return control.place;
    }
    return std::nullopt;
}

void StartupGeometry::scaleFonts(const QWidget &surface, const ControlScaling &scaling) const
{
    for (const Control &control : controls_) {
        const std::optional<double> points = scaling.fontSize(control.points);
        QWidget *w = ControlStyle::findOne(surface, control.name);
        // A size is written only when it differs, so repeated resizes at one scale leave fonts
        // untouched. An empty result from the scaling also leaves the font as it is.
        if (points && w && w->font().pointSizeF() != *points)
            ControlStyle::setPointSize(w, *points);
    }
}

void StartupGeometry::keepFonts(const QWidget &surface, const ControlScaling &present)
{
    for (Control &control : controls_)
        keepFont(control, surface, present);
}

void StartupGeometry::keepFonts(const QWidget &surface, const QStringList &names, const ControlScaling &present)
{
    for (Control &control : controls_) {
        if (names.contains(control.name))
            keepFont(control, surface, present);
    }
}

void StartupGeometry::keepFont(Control &control, const QWidget &surface, const ControlScaling &present)
{
    const QWidget *w = ControlStyle::findOne(surface, control.name);
    if (!w)
        return;
    // The present size is carried back to the start-up window's scale. When that gives nothing,
    // the size kept before stays.
    if (const std::optional<double> points = present.startFontSize(w->font().pointSizeF()))
        control.points = *points;
}
