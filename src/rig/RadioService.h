#pragma once

#include "RadioReading.h"
#include "RigSettings.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class RigctldReader;

// The net's frequency and mode: the settings' own, or, when the settings say so, what
// the radio tells through rigctld, read every poll interval. Reads run one at a time on
// a thread of their own, so no caller ever waits for the radio; answers come back on
// this object's thread. A radio that does not answer leaves the last good reading, or
// else the settings' values, in use, and is told once through radioSilent until a read
// succeeds again. The service's end waits for the read under way for at most EndLimitMs:
// a rigctld that stopped answering does not hold the program's end.
class RadioService : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultPollMs = 5000;
    static constexpr int EndLimitMs = 500;
    using Answer = std::function<void(const std::optional<RadioReading> &reading, const QString &error)>;

    explicit RadioService(RigSettings settings, QObject *parent = nullptr);
    ~RadioService() override;

    const RigSettings &settings() const { return settings_; }
    // Takes effect at once. Another rigctld, or reading from the radio switched on or
    // off, starts afresh: no last reading, no silence told, and a read right away.
    void setSettings(const RigSettings &settings);
    void setPollInterval(int ms);

    // The last good reading from the radio; the settings' values when they do not read
    // from the radio or it has not answered yet.
    RadioReading current() const;
    // Queues a read of the radio, when the settings read from it; a read asked for while
    // one is under way follows it.
    void readNow();
    bool isReading() const { return reading_; }

    // Reads rigctld at `host`:`port` once, on the radio's thread, whatever the settings
    // say: `done` gets the reading or why there is none on this object's thread. Neither
    // current() nor the silence told change.
    void readOnce(const QString &host, int port, Answer done);

signals:
    // Each good read of the radio.
    void readingReady(const RadioReading &reading);
    // The radio stopped answering (or never did); `reason` names rigctld's host and port.
    void radioSilent(const QString &reason);

private:
    void read(const QString &host, int port, Answer done);
    void takeAnswer(quint64 generation, const std::optional<RadioReading> &reading, const QString &error);
    void startOrStopPolling();

    RigSettings settings_;
    QThread *thread_;             // let go unfreed if it outlasts the end's limit
    QObject *worker_ = nullptr;   // lives on thread_
    // Used on thread_ only; shared with the reads queued there, so that a thread let go
    // at the end still has its reader.
    std::shared_ptr<std::unique_ptr<RigctldReader>> reader_;
    QTimer poll_;
    std::optional<RadioReading> lastGood_;
    quint64 generation_ = 0;      // an answer from before the settings changed is dropped
    bool reading_ = false;
    bool readAgain_ = false;
    bool silenceTold_ = false;
};
