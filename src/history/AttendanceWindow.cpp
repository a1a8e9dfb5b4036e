/*
 * Builds the attendance dialog and moves it between three states: a message alone, the last
 * figures greyed while a period is read, and a report's chart with three tables. The window reads
 * nothing itself. The period box only emits periodChosen, and the window changes only through
 * showBusy, showReport and showMessage. All three tables share one DocumentPrinter owned by the
 * window, so one table's print settings carry over to the next.
 */
#include "AttendanceWindow.h"

#include "AttendanceChart.h"
#include "widgets/DocumentPrinter.h"
#include "AttendanceReport.h"
#include "AttendanceTable.h"
#include "AttendanceTableContent.h"
#include "report/CentreOnScreen.h"
#include "widgets/NamedWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The order the period box lists its choices. Each item's data is the enum as an int, which
// setPeriod finds and period() reads back.
constexpr AttendancePeriod Periods[] = {AttendancePeriod::ThisMonth, AttendancePeriod::ThisYear,
                                        AttendancePeriod::Last12Months, AttendancePeriod::All};

// "2026-03-01 to 2026-03-14"; every net on record has no first day.
QString daysText(const AttendanceDays &days)
{
    // With no last day the text is empty, so the days label shows nothing.
    if (days.last.isNull())
        return {};
    const QString last = AttendanceCell::dateText(days.last);
    // Reached only while the first day is still null, so the range reads "up to" the last day
    // alone.
    if (days.first.isNull())
        return QStringLiteral("up to %1").arg(last);
    return QStringLiteral("%1 to %2").arg(AttendanceCell::dateText(days.first), last);
}

} // namespace

// print_ is made in the initialiser, before the body, so the tables built below can take a
// reference to it.
AttendanceWindow::AttendanceWindow(Dialogs &dialogs, Folders folders, QWidget *parent)
    : QDialog(parent), print_(std::make_unique<DocumentPrinter>(dialogs))
{
    setObjectName(QStringLiteral("FrmAttendance"));
    setWindowTitle(QStringLiteral("Attendance"));

    periodBox_ = new QComboBox(this);
    periodBox_->setObjectName(QStringLiteral("cboPeriod"));
    periodBox_->setAccessibleName(QStringLiteral("Period"));
    for (const AttendancePeriod period : Periods)
        periodBox_->addItem(AttendanceDays::caption(period), QVariant::fromValue(int(period)));
    QLabel *periodCaption = NamedWidgets::label(this, "lblPeriod", QStringLiteral("&Period:"));
    // The & in "&Period:" makes Alt+P the mnemonic, and setBuddy sends that key to the combo box.
    periodCaption->setBuddy(periodBox_);
    days_ = NamedWidgets::label(this, "lblDays", QString());
    message_ = NamedWidgets::label(this, "lblAttendanceMessage", QString());
    message_->setWordWrap(true);
    // Selectable so the operator can copy an error's text.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    figures_ = new QWidget(this);
    chart_ = new AttendanceChart(figures_);
    auto *tables = new QWidget(figures_);
    // The name prefixes each table's button and title object names, so the three names must
    // differ.
    regulars_ = new AttendanceTable(QStringLiteral("tblRegulars"), dialogs, folders, *print_, tables);
    lapsed_ = new AttendanceTable(QStringLiteral("tblLapsed"), dialogs, folders, *print_, tables);
    firstTimers_ = new AttendanceTable(QStringLiteral("tblFirstTimers"), dialogs, folders, *print_, tables);
    auto *tableRow = new QHBoxLayout(tables);
    tableRow->setContentsMargins(0, 0, 0, 0);
    // Stretch 4:3:3 gives the regulars table, which has one more column than the other two, the
    // widest share.
    tableRow->addWidget(regulars_, 4);
    tableRow->addWidget(lapsed_, 3);
    tableRow->addWidget(firstTimers_, 3);
    // The operator can give the chart or the tables more of the window.
    auto *split = new QSplitter(Qt::Vertical, figures_);
    split->addWidget(chart_);
    split->addWidget(tables);
    // Neither pane can be dragged down to nothing, so the chart and the tables both stay
    // reachable.
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    // Proportions: the chart gets about two fifths of the height to begin with.
    split->setSizes({400, 600});
    auto *figuresLayout = new QVBoxLayout(figures_);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->addWidget(split);

    closeButton_ = NamedWidgets::button(this, "cmdClose", QStringLiteral("&Close"));

    auto *top = new QHBoxLayout;
    top->addWidget(periodCaption);
    top->addWidget(periodBox_);
    top->addSpacing(12);
    top->addWidget(days_);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(message_);
    // Stretch 1 lets the figures take any spare height while they are shown.
    layout->addWidget(figures_, 1);
    // Takes the room the figures leave when a message stands in their place.
    layout->addStretch(0);
    layout->addLayout(bottom);

    connect(periodBox_, &QComboBox::activated, this, &AttendanceWindow::choosePeriod);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);

    // Starts busy with no report yet, so the figures stay hidden and only the reading text shows.
    showBusy();
    fitToScreen();
}

AttendanceWindow::~AttendanceWindow() = default;

void AttendanceWindow::fitToScreen()
{
    // Room for the chart and three tables side by side, within the screen it opens on.
    QSize size(1100, 760);
    // With no known screen the fixed size stands. On an available area of 1280×720, 90% is
    // 1152×648, so the window opens at 1100×648.
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    // The minimum never exceeds the opening size; with the 1100×648 above it stays 720×520, and on
    // a tiny screen it shrinks to fit.
    setMinimumSize(QSize(720, 520).boundedTo(size));
    resize(size);
    centreOnScreen(*this);
}

void AttendanceWindow::showReport(const AttendanceReport &report)
{
    // setPeriod rather than the signal, so showing a report never asks for the report again.
    setPeriod(report.period);
    days_->setText(daysText(report.days));
    // Printed under each table's title: "This month, 2026-03-01 to 2026-03-14".
    const QString period = AttendanceDays::caption(report.period) + QStringLiteral(", ") + daysText(report.days);
    chart_->showNets(report);
    regulars_->showContent(AttendanceTableContent::regulars(report), period, report.days.last);
    lapsed_->showContent(AttendanceTableContent::lapsed(report), period, report.days.last);
    firstTimers_->showContent(AttendanceTableContent::firstTimers(report), period, report.days.last);
    // Remembered so a later showBusy greys these figures rather than hiding them.
    hasReport_ = true;
    message_->hide();
    // Undoes the greying that showBusy applied.
    figures_->setEnabled(true);
    figures_->show();
}

void AttendanceWindow::showMessage(const QString &text)
{
    message_->setText(text);
    message_->show();
    figures_->hide();
    // The days label is cleared because the figures it would date are hidden.
    days_->clear();
}

void AttendanceWindow::showBusy()
{
    message_->setText(busyText());
    message_->show();
    // The last figures stay in sight, greyed, so the window does not jump while it reads.
    figures_->setEnabled(false);
    if (!hasReport_)
        figures_->hide();
}

void AttendanceWindow::setPeriod(AttendancePeriod period)
{
    // findData matches the int stored on each item. A period missing from the list gives -1, which
    // leaves the box with no selection.
    periodBox_->setCurrentIndex(periodBox_->findData(int(period)));
}

AttendancePeriod AttendanceWindow::period() const
{
    return AttendancePeriod(periodBox_->currentData().toInt());
}

QPrinter &AttendanceWindow::printer()
{
    return print_->printer();
}

void AttendanceWindow::choosePeriod(int index)
{
    // QComboBox::activated fires on the operator's choice but not on setCurrentIndex, which is why
    // setPeriod stays silent.
    emit periodChosen(AttendancePeriod(periodBox_->itemData(index).toInt()));
}
