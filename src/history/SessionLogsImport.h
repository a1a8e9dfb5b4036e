#pragma once

#include "SessionLogImport.h"

#include <QObject>
#include <QPointer>

class Dialogs;
class HistoryService;
class QProgressDialog;
class QWidget;

// File > Import Session Logs: the operator picks a folder (the Sessions folder first), the
// logs are read into the history on its own thread while a progress dialog shows how far
// it got and can cancel between logs, and a summary tells what was imported, skipped and
// refused. Only one import runs at a time.
class SessionLogsImport : public QObject
{
    Q_OBJECT
public:
    SessionLogsImport(HistoryService &history, Dialogs &dialogs, QWidget &window, QObject *parent = nullptr);

    // Asks for the folder, then imports it.
    void chooseAndImport(const QString &sessionsFolder, const MemberDirectory &members);
    // Imports the folder without asking for it.
    void importFolder(const QString &folder, const MemberDirectory &members);
    bool isRunning() const { return running_; }

signals:
    void finished();

private:
    HistoryService &history_;
    Dialogs &dialogs_;
    QWidget &window_;
    QPointer<QProgressDialog> progress_;
    bool running_ = false;
};
