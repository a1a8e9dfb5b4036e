#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <optional>

class Dialogs;

// One running copy per home. The first claim holds a lock file in the given folder (a lock
// left by a process that died is taken over) and listens for later starts; a later claim on
// the same folder changes no file, is refused, and its request reaches the running copy as
// showRequested().
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        Held,             // this copy runs
        Unguarded,        // the lock cannot be written there: this copy runs without it
        ShownElsewhere,   // another copy runs and has brought its window forward
        Unreachable,      // another copy holds the lock but did not answer
    };

    explicit SingleInstance(const QString &lockFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();
    // claim(); a refused start is told (standard error and a message box) when the running
    // copy could not be reached. The status to end with, or nothing when this copy runs.
    std::optional<int> claimOrRefuse(Dialogs &dialogs);

    static QString lockFileName() { return QStringLiteral("kestrelo-net.lock"); }
    // The local socket's name, one per user and lock folder.
    static QString serverName(const QString &lockFolder);
    static QString refusalText(const QString &lockFolder);

signals:
    void showRequested();

private:
    void listen();
    void answer();
    bool askRunningCopy() const;

    QString folder_;
    QLockFile lock_;
    QLocalServer server_;
};
