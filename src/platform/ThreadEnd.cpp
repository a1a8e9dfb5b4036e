/*
 * Counts in one process-wide atomic every thread that quitWithin() gave up on after asking it to
 * quit and waiting out the limit.
 */
#include "ThreadEnd.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

namespace {
QAtomicInt abandoned;
}

bool ThreadEnd::quitWithin(QThread *thread, int limitMs, const char *what)
{
    thread->quit();
    if (thread->wait(QDeadlineTimer(limitMs)))
        return true;
    qWarning("The %s thread did not end within %d ms; the program ends without it.", what, limitMs);
    abandoned.ref();
    return false;
}

int ThreadEnd::abandonedCount()
{
    return abandoned.loadRelaxed();
}
