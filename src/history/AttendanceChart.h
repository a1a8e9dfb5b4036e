#pragma once

#include "AttendanceReport.h"

#include <QWidget>

class QChart;
class QChartView;
class QCategoryAxis;
class QLabel;
class QLineSeries;
class QStackedWidget;
class QValueAxis;

// The check-ins of each net of a period over time, under a line that counts the nets and
// gives the average; a period without nets says so in place of an empty chart. The time
// axis is labelled on the nets' own days, or on month starts over a long period.
class AttendanceChart : public QWidget
{
    Q_OBJECT

public:
    explicit AttendanceChart(QWidget *parent = nullptr);

    void showNets(const AttendanceReport &report);

    // "12 nets, 23.4 check-ins a net on average"
    static QString summary(int nets, double average);
    static QString noNets() { return QStringLiteral("No nets in this period."); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitAxes(const QList<NetAttendance> &nets);

    QLabel *summary_;
    QStackedWidget *pages_;
    QChartView *view_;
    QLabel *empty_;
    QChart *chart_;
    QLineSeries *series_;
    QCategoryAxis *days_;
    QValueAxis *checkins_;
};
