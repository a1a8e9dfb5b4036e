/*
 * Opens the attendance window on demand and reads a period's report for it through HistoryService.
 * Each read carries a request number, and an answer is shown only if it is still the latest and
 * the window still exists. The window deletes itself on close. The QPointer then reads null, and
 * the next show() builds a new window.
 */
#include "AttendanceCommand.h"

#include "AttendanceWindow.h"
#include "HistoryService.h"
#include "platform/Clock.h"
#include "platform/Folders.h"

AttendanceCommand::AttendanceCommand(HistoryService &history, Dialogs &dialogs, const Folders &folders, const Clock &clock,
                                     QWidget &window, Members members, int lapsedWeeks, QObject *parent)
    : QObject(parent), history_(history), dialogs_(dialogs), folders_(folders), clock_(clock), window_(window),
      members_(std::move(members)), lapsedWeeks_(lapsedWeeks)
{
}

void AttendanceCommand::show()
{
    // Built once per open window; periodChosen leads back to read() for each period the user
    // picks.
    if (!attendance_) {
        attendance_ = new AttendanceWindow(dialogs_, folders_, &window_);
        attendance_->setAttribute(Qt::WA_DeleteOnClose);
        connect(attendance_, &AttendanceWindow::periodChosen, this, &AttendanceCommand::read);
    }
    attendance_->show();
    attendance_->raise();
    attendance_->activateWindow();
    // Every show() rereads, so a window brought forward shows the history as it is now.
    read(attendance_->period());
}

void AttendanceCommand::read(AttendancePeriod period)
{
    attendance_->showBusy();
    // Today, the members and the week count are taken on this side and captured by value, so the
    // history lambda uses none of this object's members.
    const int request = ++reading_;
    const QDate today = clock_.now().date();
    const QList<KnownMember> members = members_();
    const int weeks = lapsedWeeks_;
    history_.run<std::pair<std::optional<AttendanceReport>, QString>>(
        [period, today, weeks, members](HistoryDatabase &history) {
            std::optional<AttendanceReport> report = history.attendance(period, today, weeks, members);
            // The error text is read at once, beside the failed query, and passed with the empty
            // report.
            return std::make_pair(report, report ? QString() : history.errorText());
        },
        [this, request](const std::pair<std::optional<AttendanceReport>, QString> &answer) {
            // Drops the answer when a newer read has started or the window was closed meanwhile.
            if (request != reading_ || !attendance_)
                return;
            if (answer.first)
                attendance_->showReport(*answer.first);
            else
                attendance_->showMessage(answer.second);
        });
}
