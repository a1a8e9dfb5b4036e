/*
 * Imports the readable files of a folder, in name order, as session logs into the history
 * database, and sums up what happened. run() reads each file, hands its bytes to
 * SessionLogImport::read, and passes any net it reads to HistoryDatabase::importNet. Each file
 * ends as imported, skipped or refused, and a failed write stops the run. text() turns the counts
 * and reasons into the message that is shown.
 */
#include "LogFolderImport.h"

#include "HistoryDatabase.h"
#include "sessions/SessionLog.h"
#include "sessions/SessionLogReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString LogImportSummary::text() const
{
    // For example, 3 imported, 1 skipped and two refusals give the three count lines, then one
    // indented "name: reason" line per refusal.
    QString summary = QStringLiteral("Imported: %1 logs.\nSkipped (already in the history): %2.\nRefused: %3.")
                          .arg(imported)
                          .arg(skipped)
                          .arg(refused.size());
    for (const Refusal &refusal : refused)
        summary += QStringLiteral("\n  %1: %2").arg(refusal.fileName, refusal.reason);
    if (cancelled)
        summary += QStringLiteral("\nThe import was cancelled; the logs after it were not read.");
    if (!failure.isEmpty())
        summary += QStringLiteral("\nThe import stopped: %1").arg(failure);
    return summary;
}

QStringList LogFolderImport::logFiles(const QString &folder)
{
    const QDir dir(folder);
    // QDir::Files leaves directories out, and sorting by name sets the order in which files are
    // imported.
    return dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
}

LogImportSummary LogFolderImport::run(HistoryDatabase &history, const QString &folder, const MemberDirectory &members,
                                      const std::atomic<bool> &cancel, const Progress &progress)
{
    LogImportSummary summary;
    const QStringList files = logFiles(folder);
    const QDir dir(folder);
    for (int n = 0; n < files.size(); ++n) {
        if (cancel.load()) {
            summary.cancelled = true;
            break;
        }
        const QString &name = files.at(n);
        QFile file(dir.filePath(name));
        // A file larger than MaxFileSize is refused before it is opened.
        if (file.size() > SessionLog::MaxFileSize) {
            summary.refused.append({name, tooLongForALog(file.size())});
        } else if (!file.open(QIODevice::ReadOnly)) {
            summary.refused.append({name, file.errorString()});
        } else {
            // Reading one byte past the limit means a file that grew since its size was checked
            // reaches the reader longer than the limit, not cut to it.
            const SessionLogImport log = SessionLogImport::read(name, file.read(SessionLog::MaxFileSize + 1), members);
            if (!log.net) {
                summary.refused.append({name, log.refusal});
            } else {
                switch (history.importNet(name, log.sha256, *log.net)) {
                case HistoryDatabase::ImportResult::Imported:
                    ++summary.imported;
                    break;
                case HistoryDatabase::ImportResult::Skipped:
                    ++summary.skipped;
                    break;
                case HistoryDatabase::ImportResult::Failed:
                    // A failed write returns at once: later files are not read, and no progress is
                    // reported for this one.
                    summary.failure = history.errorText();
                    return summary;
                }
            }
        }
        // Progress counts every file handled, refused ones included, against the count of files
        // listed at the start.
        if (progress)
            progress(n + 1, int(files.size()));
    }
    return summary;
}
