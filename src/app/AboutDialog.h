#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "ZTQ NET - ABOUT": the program's title, its version and credits. It lives beside the
// main window (not modal) until Close.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QSize screen, QWidget *parent = nullptr);

private:
    QLabel *picture_;
    QLabel *titleLabel_;
    QLabel *versionLabel_;
    QPlainTextEdit *creditsText_;
    QPushButton *closeButton_;
};
