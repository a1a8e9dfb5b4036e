#include "HistoryService.h"

#include "HeldNets.h"
#include "HistoryDatabase.h"
#include "platform/ThreadEnd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>

HistoryService::HistoryService(HistoryLocation location, QObject *parent)
    : HistoryService(std::move(location), QString(), parent)
{
}

HistoryService::HistoryService(HistoryLocation location, const QString &heldFolder, QObject *parent)
    : QObject(parent), location_(std::move(location)), thread_(new QThread), worker_(new HistoryWorker(location_, heldFolder))
{
    thread_->setObjectName(QStringLiteral("history"));
    QPointer<HistoryService> self(this);
    worker_->setOnPasswordRefused([self](const QString &words) {
        if (!self)
            return;
        QMetaObject::invokeMethod(self.data(), [self, words] {
            if (self)
                emit self->passwordWanted(words);
        });
    });
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    writeHeld();
}

HistoryService::~HistoryService()
{
    // The database is closed on the thread that opened it, after every job given; the
    // thread's quit comes after them in its queue.
    QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->close(); });
    QMetaObject::invokeMethod(worker_, [thread = thread_] { thread->quit(); });
    const int limitMs = location_.engine == HistoryLocation::Engine::SQLite ? FileEndLimitMs : EndLimitMs;
    if (thread_->wait(QDeadlineTimer(limitMs - EndLimitMs / 3))) {
        delete thread_;
        return;
    }
    // A server that stopped answering: the call under way is cut. The net it was writing
    // is still in the station's session log or journal.
    worker_->stop();
    if (ThreadEnd::quitWithin(thread_, EndLimitMs / 3, "history"))
        delete thread_;
}

void HistoryService::setPassword(const QString &password)
{
    location_.password = password;
    QMetaObject::invokeMethod(worker_, [worker = worker_, password] { worker->setPassword(password); });
    emit passwordChanged();
}

void HistoryService::saveNet(const HistoryNet &net, bool lastWrite)
{
    run<QString>(
        [worker = worker_, net, lastWrite](HistoryDatabase &history) -> QString {
            return worker->saveNet(history, net, lastWrite);
        },
        [this](const QString &failure) { tellWrite(failure); });
}

void HistoryService::tellWrite(const QString &failure)
{
    // A failure is told once until a write succeeds; a net that could not be kept on disk
    // either is told whenever it happens.
    if (failure.isEmpty()) {
        failureTold_ = false;
    } else if (!failureTold_ || failure.contains(HeldNets::notKept())) {
        failureTold_ = true;
        emit writeFailed(failure);
    }
}

// Nets an earlier run ended without writing: first of all on the history's thread, so
// that tonight's copy of a net, given later, is written after them.
void HistoryService::writeHeld()
{
    ++pending_;
    QPointer<HistoryService> self(this);
    QMetaObject::invokeMethod(worker_, [worker = worker_, self] {
        const HistoryWorker::HeldWrite written = worker->writeHeld();
        QMetaObject::invokeMethod(self, [self, written] {
            if (!self)
                return;
            --self->pending_;
            for (const QString &damaged : written.damaged) {
                qWarning("%s", qUtf8Printable(damaged));
                emit self->writeFailed(damaged);
            }
            self->tellWrite(written.failure);
        });
    });
}

bool HistoryService::waitForIdle(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (pending_ > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pending_ == 0;
}
