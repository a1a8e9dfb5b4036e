#pragma once

class QThread;

// Ends a worker thread within a time limit. A thread still inside a call at the limit (a
// server or a radio that stopped answering mid-call) is let go rather than waited for: the
// QThread and whatever lives on it are left unfreed, and the program, seeing that,
// ends without running the destructors such a thread could still be using.
namespace ThreadEnd {

// Asks `thread`'s event loop to quit and waits up to `limitMs`. True when it ended; false
// when it was let go, and then `thread` must not be deleted.
bool quitWithin(QThread *thread, int limitMs, const char *what);

// How many threads were let go so far in this process.
int abandonedCount();

} // namespace ThreadEnd
