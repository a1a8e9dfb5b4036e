#pragma once

#include <QColor>
#include <QWidget>

class ProportionalLayout;
class QPainter;

// The main window's client area: its panels stand where the ProportionalLayout puts
// them, and behind them it draws the outline and the grid lines of that arrangement in
// the line colour, with a pen that fits the gaps between the panels. It draws on the
// window's own background, so the lines always come with the present arrangement. A fixed
// line runs along the top edge, as long as the design's width.
class LayoutSurface : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutSurface(QWidget *parent = nullptr);

    ProportionalLayout &arrangement() const { return *layout_; }
    void addPanel(QWidget *panel);

    QColor lineColour() const { return lineColour_; }
    // Redraws the lines at once in the new colour.
    void setLineColour(const QColor &colour);
    // Width of the drawn lines in pixels, for the present size.
    int penWidth() const;
    // The top edge line's length in twips; it never scales.
    static constexpr double TopEdgeLineLength = 17520;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawTopEdgeLine(QPainter &painter) const;

    ProportionalLayout *layout_;
    QColor lineColour_ = Qt::black;
};
