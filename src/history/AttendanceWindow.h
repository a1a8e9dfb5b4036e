#pragma once

#include "AttendancePeriod.h"
#include "platform/Folders.h"

#include <QDialog>

#include <memory>

struct AttendanceReport;
class AttendanceChart;
class DocumentPrinter;
class AttendanceTable;
class Dialogs;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

// "Attendance": the nets of a period as a chart of check-ins, the regulars, the members
// not heard for some weeks and the first-timers, each table exported or printed on its
// own. The window only shows the report it is given; the operator's choice of period is
// told through periodChosen for the caller to read.
class AttendanceWindow : public QDialog
{
    Q_OBJECT

public:
    AttendanceWindow(Dialogs &dialogs, Folders folders, QWidget *parent = nullptr);
    ~AttendanceWindow() override;

    void showReport(const AttendanceReport &report);
    // The history could not be read: the text stands in place of the figures.
    void showMessage(const QString &text);
    // A new period is being read: the figures shown so far are greyed until it comes.
    void showBusy();

    // Shows the period as chosen without telling periodChosen.
    void setPeriod(AttendancePeriod period);
    AttendancePeriod period() const;

    // The printer the print dialog starts from; it keeps its settings while the window is open.
    QPrinter &printer();

    static QString busyText() { return QStringLiteral("Reading the history…"); }

signals:
    void periodChosen(AttendancePeriod period);

private:
    void choosePeriod(int index);
    void fitToScreen();

    std::unique_ptr<DocumentPrinter> print_;
    bool hasReport_ = false;

    QComboBox *periodBox_;
    QLabel *days_;
    QLabel *message_;
    QWidget *figures_;
    AttendanceChart *chart_;
    AttendanceTable *regulars_;
    AttendanceTable *lapsed_;
    AttendanceTable *firstTimers_;
    QPushButton *closeButton_;
};
