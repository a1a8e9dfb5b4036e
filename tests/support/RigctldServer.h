#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real rigctld of the test's own, driving Hamlib's dummy rig (model 1) on 127.0.0.1
// and a free port. stop() kills it as a crash would; start() again uses the same port,
// with the dummy rig as new. It never outlives the test process.
class RigctldServer
{
public:
    RigctldServer() = default;
    ~RigctldServer();
    RigctldServer(const RigctldServer &) = delete;
    RigctldServer &operator=(const RigctldServer &) = delete;

    static bool isInstalled();

    // Starts it and waits until it takes connections; false with errorString() saying why.
    bool start();
    void stop();
    // Stops and lets go on the process: frozen, it takes connections and answers nothing.
    void freeze();
    void thaw();
    bool isRunning() const { return process_.state() == QProcess::Running; }
    QString errorString() const { return error_; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    // The port it listens on, chosen at the first call: known before the first start.
    int port();

    // Tunes the dummy rig through rigctld's own protocol; false with errorString() when
    // rigctld did not take it. Like every client of rigctld's, it waits a moment after
    // closing its connection, so that rigctld's closing it cannot drop the next one.
    bool tune(qint64 hz, const QString &hamlibMode);

private:
    bool launch();
    bool waitUntilListening();
    bool command(const QByteArray &lines, int answers);
    bool fail(const QString &reason);

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};
