/*
 * Keeps the net's frequency and mode up to date from rigctld. The poll timer calls readNow each
 * interval, and readNow hands one read to the worker on the radio thread. takeAnswer then takes
 * the answer back on this object's thread. reading_ and readAgain_ keep one read under way at a
 * time, generation_ drops answers asked before the address or the switch changed, and readOnce
 * goes the same way but answers its caller only.
 */
#include "RadioService.h"

#include "RigctldReader.h"
#include "platform/ThreadEnd.h"

#include <QPointer>

RadioService::RadioService(RigSettings settings, QObject *parent)
    : QObject(parent), settings_(std::move(settings)), thread_(new QThread), worker_(new QObject),
      reader_(std::make_shared<std::unique_ptr<RigctldReader>>())
{
    thread_->setObjectName(QStringLiteral("radio"));
    worker_->moveToThread(thread_);
    // worker_ lives on the radio thread, so it is deleted there once that thread's loop has ended.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    poll_.setInterval(DefaultPollMs);
    connect(&poll_, &QTimer::timeout, this, &RadioService::readNow);
    startOrStopPolling();
}

RadioService::~RadioService()
{
    // Reads still queued are dropped; the one under way ends within its timeouts, or is
    // left to the process's end.
    poll_.stop();
    // The thread and the reader are freed only when the thread quit within EndLimitMs; otherwise
    // both are left, and a read still running there keeps the reader through its own shared copy.
    if (ThreadEnd::quitWithin(thread_, EndLimitMs, "radio")) {
        delete thread_;
        reader_->reset();
    }
}

void RadioService::setSettings(const RigSettings &settings)
{
    // A new hand frequency or mode needs no read: current() takes it from settings_ at once.
    const bool afresh = settings.fromRadio != settings_.fromRadio || settings.host != settings_.host
                        || settings.port != settings_.port;
    settings_ = settings;
    if (!afresh)
        return;
    // An answer already on its way for the old address now carries an older generation and changes
    // nothing.
    ++generation_;
    lastGood_.reset();
    silenceTold_ = false;
    startOrStopPolling();
}

void RadioService::setPollInterval(int ms)
{
    poll_.setInterval(ms);
}

void RadioService::startOrStopPolling()
{
    if (!settings_.fromRadio) {
        poll_.stop();
        return;
    }
    poll_.start();
    // The first read comes right away rather than one interval later.
    readNow();
}

RadioReading RadioService::current() const
{
    if (settings_.fromRadio && lastGood_)
        return *lastGood_;
    return settings_.reading();
}

void RadioService::readNow()
{
    if (!settings_.fromRadio)
        return;
    // However many reads are asked for while one runs, exactly one more follows it.
    if (reading_) {
        readAgain_ = true;
        return;
    }
    reading_ = true;
    const quint64 generation = generation_;
    read(settings_.host, settings_.port, [this, generation](const std::optional<RadioReading> &reading, const QString &error) {
        takeAnswer(generation, reading, error);
    });
}

void RadioService::takeAnswer(quint64 generation, const std::optional<RadioReading> &reading, const QString &error)
{
    reading_ = false;
    // An old or unwanted answer still frees reading_ and lets a waiting read start.
    if (generation == generation_ && settings_.fromRadio) {
        if (reading) {
            lastGood_ = reading;
            silenceTold_ = false;
            emit readingReady(*reading);
        } else if (!silenceTold_) {
            silenceTold_ = true;
            emit radioSilent(error);
        }
    }
    if (readAgain_) {
        readAgain_ = false;
        readNow();
    }
}

void RadioService::readOnce(const QString &host, int port, Answer done)
{
    read(host, port, std::move(done));
}

namespace {

// The connection to rigctld stays open from one read to the next while the address stays.
RigctldReader &readerFor(std::unique_ptr<RigctldReader> &reader, const QString &host, int port)
{
    // Another address replaces the reader; the old one's connection ends with its destruction.
    if (!reader || reader->host() != host || reader->port() != port)
        reader = std::make_unique<RigctldReader>(host, port);
    return *reader;
}

} // namespace

void RadioService::read(const QString &host, int port, Answer done)
{
    QPointer<RadioService> self(this);
    // The answer goes back to the service's thread and reaches done only while the service still
    // exists.
    QMetaObject::invokeMethod(worker_, [reader = reader_, self, host, port, done = std::move(done)] {
        QString error;
        const std::optional<RadioReading> reading = readerFor(*reader, host, port).read(&error);
        QMetaObject::invokeMethod(self, [self, done, reading, error] {
            if (self && done)
                done(reading, error);
        });
    });
}
