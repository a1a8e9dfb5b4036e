#pragma once

#include "AppServices.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class AboutDialog;
class NetIdentity;
class NetInfoPanel;
class NetManagerDialog;
class QWidget;
class ReportWindow;

// The windows the main window opens beside itself: the net manager dialog, the about
// box, the monthly report and the report editor. Each non-modal one exists at most once:
// a second command brings it forward. When one closes, the keyboard goes back to the
// check-in box, which is the main window's to do (passed in).
class CompanionWindows : public QObject
{
    Q_OBJECT

public:
    // `screen` is the screen size start-up measured, which the dialogs centre on.
    CompanionWindows(QWidget &window, AppServices services, QSize screen, NetIdentity &identity,
                     QString &reportMonth, NetInfoPanel &netInfo, std::function<void()> backToCheckin);

    // The net manager dialog: beside the window from NET INFO's button, modal from the menu.
    void showNetManagerDialog();
    void openNetManagerFromMenu();
    void showAbout();
    // The month's report beside the window; the report editor modal.
    void showMonthlyReport();
    void openReportEditor();
    // The program is ending: none of them stays on the screen.
    void hideAll();

private:
    void showManager(const QString &name, const QString &call);

    QWidget &window_;
    AppServices services_;
    NetIdentity &identity_;
    QString &reportMonth_;
    NetInfoPanel &netInfo_;
    std::function<void()> backToCheckin_;
    QSize screen_;
    QPointer<NetManagerDialog> netManagerDialog_;
    QPointer<AboutDialog> about_;
    QPointer<ReportWindow> reportWindow_;
};
