#pragma once

#include <QGroupBox>

class QLabel;
class WideCaretLineEdit;

// The check-in panel: the CALL box, and in one place below it either the status line or
// the blinking "ID TIME" reminder. It holds the controls; the main window decides what
// an entry does.
class CheckinFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit CheckinFrame(QWidget *parent = nullptr);

    QLabel *Label3;
    WideCaretLineEdit *TxtChkin;
    QLabel *lblStatus;
    QLabel *lblIDTime;
};
