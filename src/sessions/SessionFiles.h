#pragma once

#include "platform/Folders.h"

#include <QObject>
#include <QString>

class CheckinSession;
class Clock;
class Dialogs;
class SessionLogReading;
class SessionWindow;

// File > Open, Save and Save As: the net's stations list written to a dated session log
// and read back. It keeps the log's path for the run (set by Save As and Open, used by
// Save) and whether the last save failed. A failure is told to the operator and leaves
// the net as it was: a save that failed keeps the net unsaved, a log that cannot be read
// replaces nothing. A log opened only in part (it holds more lines than it counts) is
// never written over: Save asks for a new name, and choosing that log is refused.
// Cancelling a chooser ends its command quietly.
class SessionFiles : public QObject
{
    Q_OBJECT

public:
    SessionFiles(SessionWindow &window, CheckinSession &session, Dialogs &dialogs, const Clock &clock,
                 Folders folders, QObject *parent = nullptr);

    // Each returns true when the net is safe on disk afterwards (written, or unchanged
    // since its log was written or opened); false after a cancel or a failure.
    bool save();
    bool saveAs();
    // Offers to save unsaved changes first (Yes, No, Cancel), then replaces the net with
    // a chosen log. True when a log was opened.
    bool open();
    // "Do you want to Save the Session?": Yes saves (as Save), No leaves the net unsaved.
    // True when the operator may go on: after Yes only once the net is written; a cancel,
    // a cancelled chooser or a failed save return false.
    bool askToSave();

    QString logPath() const { return logPath_; }
    bool saveFailed() const { return saveFailed_; }

    static QString sessionTitle() { return QStringLiteral("Session"); }
    static QString saveQuestion() { return QStringLiteral("Do you want to Save the Session?"); }
    static QString logFilter() { return QStringLiteral("Text files (*.txt)"); }

signals:
    // The stations list now holds an opened log, and NET CONTROL shows who began it: a
    // selected line, or a command under way on one, names a line of the earlier net.
    void stationsReplaced();
    // The net was written to a session log.
    void saved();

private:
    bool writeLog(const QString &path);
    bool isPartlyRead(const QString &path) const;
    void showOpened(const QString &path, const SessionLogReading &reading);
    void tellFailure(const QString &text);

    SessionWindow &window_;
    CheckinSession &session_;
    Dialogs &dialogs_;
    const Clock &clock_;
    Folders folders_;
    QString logPath_;
    QString partlyReadLog_;   // the log opened without all its lines, while it is the net's
    bool saveFailed_ = false;
};
