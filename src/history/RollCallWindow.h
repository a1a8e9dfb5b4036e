#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class RollCall;
struct ExpectedStation;

// "Roll Call": the expected stations not heard yet, following the roll call line by line,
// and how many are still to come. Enter or a double-click on a line asks for that
// station's check-in; what checking in means is the main window's.
class RollCallWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RollCallWindow(RollCall &rollCall, QWidget *parent = nullptr);

    // One line above the list, such as why the history could not be read.
    void showMessage(const QString &text);
    QTreeWidget *stationsList() const { return list_; }

signals:
    void checkInRequested(const QString &call);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void insertLine(int row, const ExpectedStation &station);
    void fitColumns();
    void removeLine(int row);
    void showCount();
    void requestCheckIn(const QTreeWidgetItem *item);

    RollCall &rollCall_;
    QLabel *message_;
    QLabel *count_;
    QTreeWidget *list_;
};
