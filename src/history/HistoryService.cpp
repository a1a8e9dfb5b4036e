#include "HistoryService.h"

#include "HistoryDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

HistoryService::HistoryService(HistoryLocation location, QObject *parent)
    : QObject(parent), location_(std::move(location)), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("history"));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

HistoryService::~HistoryService()
{
    // The database is closed on the thread that opened it, after every job given.
    QMetaObject::invokeMethod(worker_, [this] { database_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

HistoryDatabase &HistoryService::database()
{
    if (!database_) {
        database_ = std::make_unique<HistoryDatabase>(location_);
        database_->open();
    }
    return *database_;
}

void HistoryService::saveNet(const HistoryNet &net, bool lastWrite)
{
    run<QString>(
        [this, net, lastWrite](HistoryDatabase &history) -> QString {
            unsaved_.insert(net.key, net);
            QString failure;
            for (auto it = unsaved_.begin(); it != unsaved_.end();) {
                if (history.saveNet(it.value(), lastWrite)) {
                    it = unsaved_.erase(it);
                } else {
                    failure = history.errorText();
                    break;
                }
            }
            return failure;
        },
        [this](const QString &failure) {
            if (failure.isEmpty()) {
                failureTold_ = false;
            } else if (!failureTold_) {
                failureTold_ = true;
                emit writeFailed(failure);
            }
        });
}

bool HistoryService::waitForIdle(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (pending_ > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pending_ == 0;
}
