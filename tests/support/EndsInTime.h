#pragma once

#include "platform/ThreadEnd.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

// Ends what `owner` holds (a service or link with a thread of its own) and says what went
// wrong, if anything: the end took `limitMs` or longer, or its thread was let go rather
// than ended. Empty when the end was in time and whole.
template <typename T>
QString endProblem(std::unique_ptr<T> &owner, int limitMs)
{
    const int letGo = ThreadEnd::abandonedCount();
    QElapsedTimer ending;
    ending.start();
    owner.reset();
    if (ending.elapsed() >= limitMs)
        return QStringLiteral("the end took %1 ms").arg(ending.elapsed());
    if (ThreadEnd::abandonedCount() != letGo)
        return QStringLiteral("the thread was let go, not ended");
    return {};
}
