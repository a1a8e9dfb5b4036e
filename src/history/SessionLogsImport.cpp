/*
 * Runs a folder import through HistoryService. A folder dialog picks the folder, then a
 * window-modal progress dialog is made, and LogFolderImport::run is handed to the service with a
 * shared cancel flag and a progress callback. Progress updates are queued to the dialog's thread.
 * The finishing callback clears running_, closes the dialog and shows the summary. running_ turns
 * away a second import until that callback has run.
 */
#include "SessionLogsImport.h"

#include "HistoryService.h"
#include "LogFolderImport.h"
#include "platform/Dialogs.h"

#include <QProgressDialog>
#include <QWidget>

#include <atomic>
#include <memory>

SessionLogsImport::SessionLogsImport(HistoryService &history, Dialogs &dialogs, QWidget &window, QObject *parent)
    : QObject(parent), history_(history), dialogs_(dialogs), window_(window)
{
}

void SessionLogsImport::chooseAndImport(const QString &sessionsFolder, const MemberDirectory &members)
{
    if (running_)
        return;
    const std::optional<QString> folder =
        dialogs_.folderName(&window_, QStringLiteral("Import Session Logs"), sessionsFolder);
    if (folder)
        importFolder(*folder, members);
}

void SessionLogsImport::importFolder(const QString &folder, const MemberDirectory &members)
{
    if (running_)
        return;
    running_ = true;
    // Shared so the flag outlives this method, held by both the cancel slot and the worker lambda.
    const auto cancel = std::make_shared<std::atomic<bool>>(false);
    progress_ = new QProgressDialog(QStringLiteral("Importing the session logs of %1 …").arg(folder),
                                    QStringLiteral("Cancel"), 0, 0, &window_);
    progress_->setWindowTitle(QStringLiteral("Import Session Logs"));
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(300);
    connect(progress_, &QProgressDialog::canceled, this, [cancel] { *cancel = true; });

    // A QPointer is captured, so an update that arrives after the dialog has closed and deleted
    // itself finds it null and does nothing.
    const QPointer<QProgressDialog> progress = progress_;
    history_.run<LogImportSummary>(
        [folder, members, cancel, progress](HistoryDatabase &database) {
            return LogFolderImport::run(database, folder, members, *cancel, [progress](int done, int total) {
                // With the dialog as context, the lambda runs in the dialog's thread, not the
                // import thread.
                QMetaObject::invokeMethod(progress, [progress, done, total] {
                    if (progress) {
                        progress->setMaximum(total);
                        progress->setValue(done);
                    }
                });
            });
        },
        [this](const LogImportSummary &summary) {
            running_ = false;
            if (progress_)
                progress_->close();
            // The icon is a warning only when the history write failed; refusals and a
            // cancellation still show information.
            dialogs_.message(&window_, QStringLiteral("Import Session Logs"), summary.text(), Dialogs::Buttons::Ok,
                             summary.failure.isEmpty() ? Dialogs::Icon::Information : Dialogs::Icon::Exclamation,
                             Dialogs::Button::Ok);
            emit finished();
        });
}
