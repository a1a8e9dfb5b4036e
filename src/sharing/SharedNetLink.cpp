/*
 * Runs a SharedNetWorker on a thread of its own and gives the rest of the program a QObject on the
 * calling thread to talk to it. Each request is posted to the worker's thread with
 * QMetaObject::invokeMethod, and the lambdas carry copies of the arguments. The link re-emits each
 * of the worker's signals, and the destructor stops the worker and ends the thread.
 */
#include "SharedNetLink.h"

#include "SharedNetWorker.h"
#include "platform/ThreadEnd.h"

SharedNetLink::SharedNetLink(HistoryLocation server, QString station, QObject *parent)
    : QObject(parent), station_(std::move(station)), thread_(new QThread),
      worker_(new SharedNetWorker(std::move(server), station_))
{
    thread_->setObjectName(QStringLiteral("shared-net"));
    worker_->moveToThread(thread_);
    // start runs on the worker's thread once that thread begins, which is only after every
    // connection below is made.
    connect(thread_, &QThread::started, worker_, &SharedNetWorker::start);
    // The worker closes its connection on its own thread as the thread ends.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SharedNetWorker::netsListed, this, &SharedNetLink::netsListed);
    connect(worker_, &SharedNetWorker::opened, this, &SharedNetLink::opened);
    connect(worker_, &SharedNetWorker::openFailed, this, &SharedNetLink::openFailed);
    connect(worker_, &SharedNetWorker::received, this, &SharedNetLink::received);
    connect(worker_, &SharedNetWorker::rejected, this, &SharedNetLink::rejected);
    connect(worker_, &SharedNetWorker::onlineChanged, this, &SharedNetLink::onlineChanged);
    connect(worker_, &SharedNetWorker::netControlChanged, this, &SharedNetLink::netControlChanged);
    thread_->start();
}

SharedNetLink::~SharedNetLink()
{
    // A call under way is cut; what was not sent is in the station's session log or journal.
    worker_->stop();
    // The thread is deleted only when it has ended within EndLimitMs.
    if (ThreadEnd::quitWithin(thread_, EndLimitMs, "shared net"))
        delete thread_;
}

void SharedNetLink::listNets()
{
    QMetaObject::invokeMethod(worker_, &SharedNetWorker::listNets);
}

void SharedNetLink::openNew(const QString &name, const QList<SharedEvent> &opening)
{
    QList<SharedEvent> events = opening;
    for (SharedEvent &event : events) {
        // Events of the opening set without a station are marked as this station's.
        if (event.station.isEmpty())
            event.station = station_;
    }
    QMetaObject::invokeMethod(worker_, [worker = worker_, name, events] { worker->openNew(name, events); });
}

void SharedNetLink::join(qint64 id)
{
    QMetaObject::invokeMethod(worker_, [worker = worker_, id] { worker->join(id); });
}

void SharedNetLink::resume(const SharedNetInfo &net)
{
    QMetaObject::invokeMethod(worker_, [worker = worker_, net] { worker->resume(net); });
}

void SharedNetLink::send(const SharedEvent &event)
{
    SharedEvent outgoing = event;
    // The server places the event, so any sequence it had is cleared.
    outgoing.sequence = 0;
    if (outgoing.station.isEmpty())
        outgoing.station = station_;
    // Counted on the calling thread before the send is posted, so the count includes this event as
    // soon as send returns.
    worker_->countHandedOver();
    QMetaObject::invokeMethod(worker_, [worker = worker_, outgoing] { worker->send(outgoing); });
}

void SharedNetLink::takeOver()
{
    QMetaObject::invokeMethod(worker_, &SharedNetWorker::takeOver);
}

void SharedNetLink::closeNet()
{
    QMetaObject::invokeMethod(worker_, &SharedNetWorker::closeNet);
}

bool SharedNetLink::waitUntilSent(int timeoutMs)
{
    return worker_->waitUntilSent(timeoutMs);
}
