#pragma once

#include "MainWindowGeometry.h"

#include <QLayout>
#include <QList>

class StartupGeometry;

// Lays out the main window's client area as MainWindowGeometry computes it for the size
// the layout is given: the panels added to it, found by object name, and the controls
// inside each panel. Where the arrangement leaves a control's size alone, the control
// keeps its start-up size scaled to the window, once a start-up geometry is given, and
// its present size before that. The layout never asks for more room than a small window
// has, whatever its controls would like: the arrangement, not their wishes, sizes them.
class ProportionalLayout : public QLayout
{
    Q_OBJECT

public:
    explicit ProportionalLayout(QWidget *parent = nullptr);
    ~ProportionalLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

    // Not owned; it must outlive the layout or be replaced with null first.
    void setStartGeometry(const StartupGeometry *start) { start_ = start; }
    // The arrangement of the last geometry given.
    const MainWindowGeometry &arrangement() const { return arrangement_; }

    // The client size the window is designed for, in pixels.
    static QSize designSize() { return QSize(1000, 680); }

private:
    QWidget *panel(const QString &name) const;
    QWidget *control(const ControlPlacement &placement) const;
    QRectF startPlace(const ControlPlacement &placement, const QWidget &control) const;

    QList<QLayoutItem *> items_;
    MainWindowGeometry arrangement_;
    const StartupGeometry *start_ = nullptr;
};
