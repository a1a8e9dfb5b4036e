#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the dialog of type T once it is shown modally.
template <typename T>
void whenShown(std::function<void(T &)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<T *>(modal);
        if (!dialog) {
            // Whatever else is waiting must not hang the test.
            if (modal)
                modal->close();
            QFAIL("The expected dialog was not shown.");
        }
        act(*dialog);
    });
}

// Runs `act` on the dialog of type T once it shows, however long the work before it (a
// server's answer) takes.
template <typename T>
void answerOnceShown(std::function<void(T &)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start();
}
