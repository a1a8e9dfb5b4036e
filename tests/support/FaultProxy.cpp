/*
 * Forwards loopback TCP connections to targetPort and lets a test inject network faults: pass
 * forwards, freeze stops all reading and writing, refuse closes the listening port, reset drops
 * every connection with an RST, and a delay holds each chunk back. One background thread, run(),
 * owns all sockets and links; calls from the test change the shared fields under mutex_ and wake
 * that thread through a pipe. applyNow() then waits until the thread has taken the change, counted
 * through changesWanted_ and changesTaken_. Bytes read from one side wait as due-stamped chunks
 * until they can be sent to the other.
 */
#include "FaultProxy.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Non-blocking, so accept, connect, read and send never stall the single poll loop; close-on-exec
// keeps the sockets out of spawned processes.
int loopbackSocket()
{
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Each chunk goes on at once, as the client and the server send theirs: held back for the
// other side's delayed acknowledgement, it would add some 40 ms that no network made.
void sendAtOnce(int fd)
{
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Closes with a reset rather than an orderly end.
void closeWithReset(int fd)
{
    // Linger on with a zero timeout makes close send an RST and discard unsent data.
    const linger now{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    ::close(fd);
}

} // namespace

struct FaultProxy::Chunk
{
    // The time the chunk was read plus the delay in force then; a later setDelay leaves it
    // unchanged.
    Clock::time_point due;
    QByteArray bytes;
};

// One connection through the proxy: the program's side and the server's.
struct FaultProxy::Link
{
    int client = -1;
    int server = -1;
    std::deque<Chunk> toServer;
    std::deque<Chunk> toClient;
    bool connected = false;   // the server side's connect has completed
    // Set when either side ended or failed; the link is removed only once both queues are empty.
    bool closing = false;

    ~Link()
    {
        if (client >= 0)
            ::close(client);
        if (server >= 0)
            ::close(server);
    }
};

FaultProxy::FaultProxy(quint16 targetPort) : targetPort_(targetPort)
{
    int pipe[2];
    // If the pipe or the listener fails, no thread is started, and the destructor finds nothing to
    // join.
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0 || !listen())
        return;
    wakeRead_ = pipe[0];
    wakeWrite_ = pipe[1];
    thread_ = std::thread(&FaultProxy::run, this);
}

FaultProxy::~FaultProxy()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    // The wake makes poll return at once instead of after up to a second; the thread's links, and
    // their sockets, go when run() returns.
    wake();
    if (thread_.joinable())
        thread_.join();
    for (int fd : {listener_, wakeRead_, wakeWrite_}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool FaultProxy::listen()
{
    listener_ = loopbackSocket();
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = loopback(port_);
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &size);
    // Kept, so a listen() after refuse() binds this same number again.
    port_ = ntohs(address.sin_port);
    return true;
}

void FaultProxy::wake()
{
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        // If the pipe is full the write fails, but a byte is already waiting, so the thread still
        // wakes.
        [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &byte, 1);
    }
}

void FaultProxy::pass()
{
    {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Pass;
    }
    applyNow();
}

void FaultProxy::freeze()
{
    {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Freeze;
    }
    applyNow();
}

void FaultProxy::reset()
{
    {
        const std::lock_guard lock(mutex_);
        resetWanted_ = true;
        // Back to Pass, so connections made after the reset flow at once.
        mode_ = Mode::Pass;
    }
    applyNow();
}

// Returns once the proxy's thread has taken the change: a test's next connection then
// meets the new mode (a port opened again, connections reset), never the one before.
void FaultProxy::applyNow()
{
    std::unique_lock lock(mutex_);
    // A ticket: for example changesWanted_ goes from 3 to 4, and the wait ends when the thread
    // stores 4 in changesTaken_, at ending, or after five seconds.
    const quint64 wanted = ++changesWanted_;
    lock.unlock();
    wake();
    lock.lock();
    changesApplied_.wait_for(lock, std::chrono::seconds(5), [&] { return changesTaken_ >= wanted || ending_; });
}

void FaultProxy::refuse()
{
    {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Refuse;
    }
    applyNow();
}

void FaultProxy::setDelay(int ms)
{
    {
        const std::lock_guard lock(mutex_);
        delayMs_ = ms;
    }
    // Does not wait; the new delay applies to chunks read after the thread's next pass.
    wake();
}

void FaultProxy::run()
{
    std::vector<std::unique_ptr<Link>> links;
    char buffer[65536];
    for (;;) {
        Mode mode;
        int delayMs;
        bool resetNow;
        quint64 taking;
        {
            const std::lock_guard lock(mutex_);
            if (ending_)
                return;
            mode = mode_;
            delayMs = delayMs_;
            resetNow = resetWanted_;
            resetWanted_ = false;
            // Read together with the mode, so changesTaken_ never claims a change the thread did
            // not see.
            taking = changesWanted_;
        }
        if (resetNow) {
            for (auto &link : links) {
                closeWithReset(link->client);
                closeWithReset(link->server);
                // Set to -1 so that the Link destructor does not close them a second time.
                link->client = link->server = -1;
            }
            links.clear();
        }
        // A refused port is a closed one; it opens again, on the same number, at pass().
        if (mode == Mode::Refuse && listener_ >= 0) {
            ::close(listener_);
            listener_ = -1;
        } else if (mode != Mode::Refuse && listener_ < 0) {
            listen();
        }
        {
            const std::lock_guard lock(mutex_);
            // Stored only after the listener has been closed or reopened, so applyNow returns with
            // the port already in its new state.
            changesTaken_ = taking;
        }
        changesApplied_.notify_all();
        const bool flowing = mode == Mode::Pass;

        // polls[0] is the wake pipe, the listener follows only while flowing, and then each link
        // adds its client and server at firstLink + 2i and firstLink + 2i + 1.
        std::vector<pollfd> polls{{wakeRead_, POLLIN, 0}};
        if (flowing && listener_ >= 0)
            polls.push_back({listener_, POLLIN, 0});
        const auto now = Clock::now();
        auto nextDue = now + std::chrono::hours(1);
        const std::size_t firstLink = polls.size();
        // Frozen, the connections are not even watched: nothing of theirs is read or written.
        for (auto &link : links) {
            if (!flowing)
                break;
            short clientEvents = POLLIN;
            // Until connected, the server side is watched for writability, which is how a
            // non-blocking connect reports completion.
            short serverEvents = link->connected ? short(POLLIN) : short(POLLOUT);
            for (auto *queue : {&link->toServer, &link->toClient}) {
                if (!queue->empty())
                    nextDue = std::min(nextDue, queue->front().due);
            }
            if (link->connected && !link->toServer.empty() && link->toServer.front().due <= now)
                serverEvents |= POLLOUT;
            if (!link->toClient.empty() && link->toClient.front().due <= now)
                clientEvents |= POLLOUT;
            polls.push_back({link->client, clientEvents, 0});
            polls.push_back({link->server, serverEvents, 0});
        }
        // The earliest due chunk bounds the wait; a chunk due in 30 ms gives 31, the extra
        // millisecond making up for the truncation so that poll does not wake just before it is
        // due.
        const int timeoutMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(nextDue - now).count()) + 1;
        if (::poll(polls.data(), polls.size(), flowing ? std::min(timeoutMs, 1000) : 1000) < 0 && errno != EINTR)
            return;
        if (polls[0].revents & POLLIN) {
            // Drained so that the pipe does not stay readable and make the next poll return at
            // once.
            while (::read(wakeRead_, buffer, sizeof buffer) > 0) {
            }
        }
        if (!flowing)
            continue;
        // firstLink is 2 only when the listener was polled this pass.
        if (firstLink == 2 && (polls[1].revents & POLLIN)) {
            for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
                auto link = std::make_unique<Link>();
                link->client = client;
                link->server = loopbackSocket();
                sendAtOnce(link->client);
                sendAtOnce(link->server);
                const sockaddr_in target = loopback(targetPort_);
                // A non-blocking connect usually returns EINPROGRESS; its outcome is read later
                // from SO_ERROR.
                if (::connect(link->server, reinterpret_cast<const sockaddr *>(&target), sizeof target) == 0)
                    link->connected = true;
                links.push_back(std::move(link));
            }
        }
        const auto due = Clock::now() + std::chrono::milliseconds(delayMs);
        // Links accepted in this pass have no poll entries yet, so the bound stops the loop before
        // them.
        for (std::size_t i = 0; i < links.size() && firstLink + 2 * i + 1 < polls.size(); ++i) {
            Link &link = *links[i];
            const pollfd &client = polls[firstLink + 2 * i];
            const pollfd &server = polls[firstLink + 2 * i + 1];
            if (!link.connected && (server.revents & (POLLOUT | POLLERR | POLLHUP))) {
                int error = 0;
                socklen_t size = sizeof error;
                ::getsockopt(link.server, SOL_SOCKET, SO_ERROR, &error, &size);
                link.connected = error == 0;
                link.closing = error != 0;
            }
            const auto pump = [&](int from, short revents, std::deque<Chunk> &queue) {
                // POLLHUP and POLLERR also lead to a read, whose zero or error result marks the
                // link closing; one buffer at most is read per pass.
                if (!(revents & (POLLIN | POLLHUP | POLLERR)))
                    return;
                const ssize_t got = ::read(from, buffer, sizeof buffer);
                if (got > 0)
                    queue.push_back({due, QByteArray(buffer, got)});
                else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                    link.closing = true;
            };
            pump(link.client, client.revents, link.toServer);
            if (link.connected)
                pump(link.server, server.revents, link.toClient);
            const auto deliver = [&](int to, std::deque<Chunk> &queue) {
                while (!queue.empty() && queue.front().due <= Clock::now()) {
                    // MSG_NOSIGNAL turns a write to a vanished peer into an error instead of
                    // SIGPIPE, which would kill the test process.
                    const ssize_t sent = ::send(to, queue.front().bytes.constData(), queue.front().bytes.size(), MSG_NOSIGNAL);
                    if (sent < 0) {
                        if (errno != EAGAIN && errno != EINTR) {
                            // The far side is gone: what was for it goes nowhere.
                            link.closing = true;
                            queue.clear();
                        }
                        return;
                    }
                    // A partial send keeps the rest at the front of the queue for the next
                    // writable pass.
                    queue.front().bytes.remove(0, sent);
                    if (!queue.front().bytes.isEmpty())
                        return;
                    queue.pop_front();
                }
            };
            if (link.connected)
                deliver(link.server, link.toServer);
            deliver(link.client, link.toClient);
        }
        // A side that ended ends the other, once what it sent has gone through.
        std::erase_if(links, [](const std::unique_ptr<Link> &link) {
            // For example, a client that sends and then closes keeps its link until the delayed
            // chunks reach the server; the destructor then closes both sockets.
            return link->closing && link->toServer.empty() && link->toClient.empty();
        });
        connections_ = int(links.size());
    }
}
