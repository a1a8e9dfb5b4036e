#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "ZTQ NET - ABOUT": the program's title, its version and credits. It lives beside the
// main window (not modal) until Close.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QSize screen, QWidget *parent = nullptr);

    void Form_Load();
    void CmdExit_Click();

    QLabel *Image1;
    QLabel *lblTitle;
    QLabel *Label1;
    QPlainTextEdit *Text1;
    QPushButton *CmdExit;

private:
    QSize screen_;
};
