#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class ControlScaling;
class QWidget;

// Where each control of the main window's arrangement stood, and the point size of its
// font, when the window started, with the client size of that moment, all in twips. A
// control's place is the arrangement's; where the arrangement leaves a size alone, it is
// the size the control asked for. Recorded once per run; every later resize scales from
// it, never from what an earlier resize left. A font size the operator gives a control
// (a stored style put back, a Format font command) takes the place of its start-up size.
class StartupGeometry
{
public:
    // Records the controls found in `surface` at the client size `clientTwips`.
    static StartupGeometry record(const QWidget &surface, const QSizeF &clientTwips);

    QSizeF clientSize() const { return client_; }
    std::optional<QRectF> place(QStringView name) const;
    // Gives every recorded control its start-up (or kept) font size scaled to the present
    // window (nothing in a maximised one).
    void scaleFonts(const QWidget &surface, const ControlScaling &scaling) const;
    // The present font sizes of the named controls (of every recorded one without names)
    // become the sizes later resizes scale from, carried back to the start-up size from
    // the `present` window's.
    void keepFonts(const QWidget &surface, const ControlScaling &present);
    void keepFonts(const QWidget &surface, const QStringList &names, const ControlScaling &present);

private:
    struct Control
    {
        QString name;
        QRectF place;
        double points = 0;
    };
    static void keepFont(Control &control, const QWidget &surface, const ControlScaling &present);

    QSizeF client_;
    QList<Control> controls_;
};
