#pragma once

#include <QDialog>

class QPushButton;

// "REPORT MONTH": twelve buttons, one per month; a press chooses that month and closes
// the dialog. What the choice changes is the caller's.
class MonthDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MonthDialog(QWidget *parent = nullptr);

    // 1 to 12; 0 when the dialog was closed without a choice.
    int chosenMonth() const { return chosenMonth_; }
    QPushButton *monthButton(int month) const;

private:
    void choose(int month);

    QList<QPushButton *> monthButtons_;
    int chosenMonth_ = 0;
};
