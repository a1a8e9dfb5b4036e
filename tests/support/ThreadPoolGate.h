#pragma once

#include <QSemaphore>

#include <memory>

class QThreadPool;

// Holds a thread pool down to one thread and keeps that thread busy until opened, so work
// handed to the pool meanwhile waits: a slow file, made slow at will. Opened at the latest
// when it goes, which gives the pool back its threads.
class ThreadPoolGate
{
public:
    explicit ThreadPoolGate(QThreadPool &pool);
    ~ThreadPoolGate();
    ThreadPoolGate(const ThreadPoolGate &) = delete;
    ThreadPoolGate &operator=(const ThreadPoolGate &) = delete;

    void open();

private:
    QThreadPool &pool_;
    std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
    int threads_;
    bool open_ = false;
};
