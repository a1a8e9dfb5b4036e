#pragma once

#include "AttendancePeriod.h"
#include "HistoryDatabase.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AttendanceWindow;
class Clock;
class Dialogs;
class Folders;
class HistoryService;
class QWidget;

// Reports > Attendance: opens the attendance window beside the main window (or brings it
// forward) and reads the chosen period from the history on its own thread each time, with
// the member file's members as they are then.
class AttendanceCommand : public QObject
{
    Q_OBJECT
public:
    using Members = std::function<QList<KnownMember>()>;

    AttendanceCommand(HistoryService &history, Dialogs &dialogs, const Folders &folders, const Clock &clock,
                      QWidget &window, Members members, int lapsedWeeks, QObject *parent = nullptr);

    void show();
    AttendanceWindow *window() const { return attendance_; }

private:
    void read(AttendancePeriod period);

    HistoryService &history_;
    Dialogs &dialogs_;
    const Folders &folders_;
    const Clock &clock_;
    QWidget &window_;
    Members members_;
    int lapsedWeeks_;
    QPointer<AttendanceWindow> attendance_;
    int reading_ = 0;   // the latest request; earlier answers are dropped
};
