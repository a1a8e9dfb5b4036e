#include "CompanionWindows.h"

#include "AboutDialog.h"
#include "NetIdentity.h"
#include "NetInfoPanel.h"
#include "NetManagerDialog.h"
#include "platform/WindowHold.h"
#include "report/ReportEditorDialog.h"
#include "report/ReportWindow.h"

CompanionWindows::CompanionWindows(QWidget &window, AppServices services, QSize screen, NetIdentity &identity,
                                   QString &reportMonth, NetInfoPanel &netInfo, std::function<void()> backToCheckin)
    : QObject(&window), window_(window), services_(std::move(services)), identity_(identity),
      reportMonth_(reportMonth), netInfo_(netInfo), backToCheckin_(std::move(backToCheckin)), screen_(screen)
{
}

void CompanionWindows::showManager(const QString &name, const QString &call)
{
    netInfo_.setNetManager(NetIdentity::caption(name, call));
}

void CompanionWindows::showNetManagerDialog()
{
    if (netManagerDialog_) {
        netManagerDialog_->raise();
        netManagerDialog_->activateWindow();
        return;
    }
    netManagerDialog_ = new NetManagerDialog(identity_, services_.settings, screen_, !netInfo_.netManager().isEmpty(),
                                             &window_);
    connect(netManagerDialog_, &NetManagerDialog::managerChanged, this, &CompanionWindows::showManager);
    connect(netManagerDialog_, &QDialog::finished, this, [this] {
        // The main window takes the keyboard back even where no window manager hands it over.
        window_.activateWindow();
        backToCheckin_();
    });
    connect(netManagerDialog_, &QDialog::finished, netManagerDialog_, &QObject::deleteLater);
    netManagerDialog_->show();
}

void CompanionWindows::openNetManagerFromMenu()
{
    // The dialog already open beside the window is the one to use.
    if (netManagerDialog_) {
        showNetManagerDialog();
        return;
    }
    NetManagerDialog dialog(identity_, services_.settings, screen_, !netInfo_.netManager().isEmpty(), &window_);
    connect(&dialog, &NetManagerDialog::managerChanged, this, &CompanionWindows::showManager);
    WindowHold::exec(dialog);
    // Back to the control that had the focus before the menu opened the dialog.
    window_.activateWindow();
}

void CompanionWindows::showAbout()
{
    if (!about_) {
        about_ = new AboutDialog(screen_, &window_);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void CompanionWindows::showMonthlyReport()
{
    // An open window is brought forward with the figures as they are now, not as they were
    // when it opened: a net may have ended or the editor saved since.
    if (!reportWindow_) {
        reportWindow_ = new ReportWindow(services_.settings, services_.dialogs, services_.clipboard, services_.clock,
                                         reportMonth_, &window_);
        reportWindow_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        reportWindow_->readFigures();
    }
    reportWindow_->show();
    reportWindow_->raise();
    reportWindow_->activateWindow();
}

void CompanionWindows::openReportEditor()
{
    ReportEditorDialog editor(services_.settings, services_.dialogs, &window_);
    WindowHold::exec(editor);
    if (reportWindow_)
        reportWindow_->readFigures();
    window_.activateWindow();
    backToCheckin_();
}

void CompanionWindows::hideAll()
{
    for (QWidget *window : {static_cast<QWidget *>(netManagerDialog_.data()), static_cast<QWidget *>(about_.data()),
                            static_cast<QWidget *>(reportWindow_.data())}) {
        if (window)
            window->hide();
    }
}
