/*
 * Narrows a pool to one thread and holds it with a task that waits on the shared semaphore; open
 * releases it once, and destruction opens it and restores the thread count.
 */
#include "ThreadPoolGate.h"

#include <QThreadPool>

ThreadPoolGate::ThreadPoolGate(QThreadPool &pool)
    : pool_(pool), threads_(pool.maxThreadCount())
{
    pool_.setMaxThreadCount(1);
    pool_.start([gate = gate_] { gate->acquire(); });
}

ThreadPoolGate::~ThreadPoolGate()
{
    open();
    pool_.setMaxThreadCount(threads_);
}

void ThreadPoolGate::open()
{
    if (open_)
        return;
    open_ = true;
    gate_->release();
}
