#pragma once

#include <QGroupBox>

class QLabel;
class WideCaretLineEdit;

// The check-in panel: the CALL box, and in one place below it either the status line or
// the blinking "ID TIME" reminder. It holds the controls; CheckinDesk decides what an
// entry does.
class CheckinPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit CheckinPanel(QWidget *parent = nullptr);

    WideCaretLineEdit *callBox() const { return callBox_; }
    QLabel *statusLabel() const { return statusLabel_; }
    QLabel *idAlertLabel() const { return idAlertLabel_; }

private:
    QLabel *callCaption_;
    WideCaretLineEdit *callBox_;
    QLabel *statusLabel_;
    QLabel *idAlertLabel_;
};
