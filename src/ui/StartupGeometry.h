#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class ControlScaling;
class QWidget;

// Where each control of the main window's arrangement stood, and the point size of its
// font, when the window started, with the client size of that moment, all in twips. A
// control's place is the arrangement's; where the arrangement leaves a size alone, it is
// the size the control asked for. Recorded once per run; every later resize scales from
// it, never from what an earlier resize left.
class StartupGeometry
{
public:
    // Records the controls found in `surface` at the client size `clientTwips`.
    static StartupGeometry record(const QWidget &surface, const QSizeF &clientTwips);

    QSizeF clientSize() const { return client_; }
    std::optional<QRectF> place(QStringView name) const;
    // Gives every recorded control its start-up font size scaled to the present window
    // (nothing in a maximised one).
    void scaleFonts(const QWidget &surface, const ControlScaling &scaling) const;

private:
    struct Control
    {
        QString name;
        QRectF place;
        double points = 0;
    };

    QSizeF client_;
    QList<Control> controls_;
};
