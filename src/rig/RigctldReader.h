#pragma once

#include "RadioReading.h"

#include <QString>

#include <optional>

class HamlibLibrary;
struct s_rig;

// Reads the radio's frequency and mode through a running rigctld, with Hamlib's network
// rig (Hamlib itself is loaded at the first connection). The connection made for the
// first read serves the next ones; after a failed read the next makes it anew. A read
// blocks for up to a few times the timeout (longer only while a host name is looked up),
// so it never runs on the window's thread; one reader serves one thread at a time. Hamlib
// keeps state for the whole process, so the reads of all readers take turns.
class RigctldReader
{
public:
    static constexpr int DefaultTimeoutMs = 1000;

    RigctldReader(QString host, int port, int timeoutMs = DefaultTimeoutMs);
    ~RigctldReader();
    RigctldReader(const RigctldReader &) = delete;
    RigctldReader &operator=(const RigctldReader &) = delete;

    const QString &host() const { return host_; }
    int port() const { return port_; }
    bool isConnected() const { return rig_ != nullptr; }

    // What the radio tells; nothing when rigctld or the radio did not answer, and then
    // `error` says what failed, naming rigctld's host and port.
    std::optional<RadioReading> read(QString *error);

private:
    QString address() const;
    bool answers(QString *error) const;
    bool connect(QString *error);
    void disconnect();

    QString host_;
    int port_;
    int timeoutMs_;
    s_rig *rig_ = nullptr;   // open while connected
    const HamlibLibrary *hamlib_ = nullptr;   // loaded at the first connection
};
