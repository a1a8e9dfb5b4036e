#pragma once

#include "SessionLogImport.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

class HistoryDatabase;

// What an import of a folder of session logs did.
struct LogImportSummary
{
    struct Refusal
    {
        QString fileName;
        QString reason;
    };
    int imported = 0;
    int skipped = 0;
    QList<Refusal> refused;
    bool cancelled = false;
    QString failure;   // the history could not be written: the import stopped there

    QString text() const;
};

// Imports every file of a folder as a session log, oldest name first, one net per log in
// its own transaction: a cancelled or failed import leaves no half net. Progress is told
// after each file; `cancel` is read between files.
class LogFolderImport
{
public:
    using Progress = std::function<void(int done, int total)>;

    static QStringList logFiles(const QString &folder);
    static LogImportSummary run(HistoryDatabase &history, const QString &folder, const MemberDirectory &members,
                                const std::atomic<bool> &cancel, const Progress &progress);
};
