#include "AttendanceChart.h"

#include "AttendanceTicks.h"
#include "widgets/NamedWidgets.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineSeries>
#include <QStackedWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that puts about five lines on the axis.
int tickStep(int highest)
{
    const double wanted = std::max(1.0, highest / 5.0);
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= wanted)
            return int(factor * power);
    }
    return int(10 * power);
}

// The axis draws its labels as rich text: a label of two lines is centred under its tick.
QString axisLabel(const QString &label)
{
    if (!label.contains(u'\n'))
        return label;
    return QStringLiteral("<p align=center>%1</p>").arg(label.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

QString pointText(const QPointF &point)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(point.x()));
    return QStringLiteral("%1: %2 check-ins").arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))).arg(point.y());
}

} // namespace

AttendanceChart::AttendanceChart(QWidget *parent)
    : QWidget(parent)
{
    summary_ = NamedWidgets::label(this, "lblAttendanceSummary", QString());

    series_ = new QLineSeries;
    series_->setName(QStringLiteral("Check-ins"));
    series_->setPointsVisible(true);
    // A date axis spaces its ticks evenly whatever the dates; these are placed by hand.
    days_ = new QCategoryAxis;
    days_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days_->setTitleText(QStringLiteral("Day of the net"));
    checkins_ = new QValueAxis;
    checkins_->setLabelFormat(QStringLiteral("%.0f"));
    checkins_->setTickType(QValueAxis::TicksDynamic);
    checkins_->setTickAnchor(0);
    checkins_->setTitleText(QStringLiteral("Check-ins"));

    chart_ = new QChart;
    chart_->addSeries(series_);
    chart_->addAxis(days_, Qt::AlignBottom);
    chart_->addAxis(checkins_, Qt::AlignLeft);
    series_->attachAxis(days_);
    series_->attachAxis(checkins_);
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));

    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("chtAttendance"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName(QStringLiteral("Check-ins per net"));
    // Nothing in the chart answers the keyboard; the figures are in the line above it.
    view_->setFocusPolicy(Qt::NoFocus);
    empty_ = NamedWidgets::label(this, "lblNoNets", noNets());
    empty_->setAlignment(Qt::AlignCenter);

    pages_ = new QStackedWidget(this);
    // Below this the axes' labels give way to ellipses.
    pages_->setMinimumHeight(220);
    pages_->addWidget(view_);
    pages_->addWidget(empty_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary_);
    layout->addWidget(pages_, 1);

    connect(series_, &QLineSeries::hovered, this, [](const QPointF &point, bool over) {
        if (over)
            QToolTip::showText(QCursor::pos(), pointText(point));
        else
            QToolTip::hideText();
    });
}

QString AttendanceChart::summary(int nets, double average)
{
    const QString count = nets == 1 ? QStringLiteral("1 net") : QStringLiteral("%1 nets").arg(nets);
    return QStringLiteral("%1, %2 check-ins a net on average").arg(count, QString::number(average, 'f', 1));
}

void AttendanceChart::showNets(const AttendanceReport &report)
{
    QList<QPointF> points;
    for (const NetAttendance &net : report.nets)
        points.append(QPointF(qreal(net.startedAt.toMSecsSinceEpoch()), net.checkins));
    series_->replace(points);

    if (report.nets.isEmpty()) {
        summary_->hide();
        pages_->setCurrentWidget(empty_);
        view_->setAccessibleDescription(noNets());
        return;
    }
    const QString text = summary(int(report.nets.size()), report.averageCheckins());
    summary_->setText(text);
    summary_->show();
    view_->setAccessibleDescription(text);
    fitAxes(report.nets);
    pages_->setCurrentWidget(view_);
}

void AttendanceChart::changeEvent(QEvent *event)
{
    // A chart draws its colours whatever the widget's state: faded, it reads as greyed.
    if (event->type() == QEvent::EnabledChange)
        chart_->setOpacity(isEnabled() ? 1.0 : 0.4);
    QWidget::changeEvent(event);
}

void AttendanceChart::fitAxes(const QList<NetAttendance> &nets)
{
    const auto [earliest, latest] = std::minmax_element(
        nets.begin(), nets.end(), [](const NetAttendance &a, const NetAttendance &b) { return a.startedAt < b.startedAt; });
    // A day, or a fortieth of the span, each side keeps the first and last points off the
    // chart's edges; a single net stands in the middle of three days.
    const qint64 span = earliest->startedAt.secsTo(latest->startedAt);
    const qint64 margin = std::max<qint64>(24 * 60 * 60, span / 40);
    const QDateTime from = earliest->startedAt.addSecs(-margin);
    const QDateTime to = latest->startedAt.addSecs(margin);
    QList<QDateTime> starts;
    for (const NetAttendance &net : nets)
        starts.append(net.startedAt);
    std::sort(starts.begin(), starts.end());
    for (const QString &label : days_->categoriesLabels())
        days_->remove(label);
    days_->setStartValue(qreal(from.toMSecsSinceEpoch()));
    for (const AttendanceTick &tick : AttendanceTicks::forNets(starts, from, to))
        days_->append(axisLabel(tick.label), qreal(tick.at.toMSecsSinceEpoch()));
    days_->setRange(qreal(from.toMSecsSinceEpoch()), qreal(to.toMSecsSinceEpoch()));

    const int highest = std::max_element(nets.begin(), nets.end(), [](const NetAttendance &a, const NetAttendance &b) {
                            return a.checkins < b.checkins;
                        })->checkins;
    const int step = tickStep(highest);
    // Room above the busiest net, so its point never sits on the frame.
    checkins_->setTickInterval(step);
    checkins_->setRange(0, step * std::max(1, int(std::ceil(highest * 1.1 / step))));
}
