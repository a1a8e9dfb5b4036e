#pragma once

#include "IdentificationSchedule.h"
#include "platform/Folders.h"

#include <QObject>
#include <QSize>
#include <QTimer>

class Clock;
class QLabel;
class Sounds;

// The main window's clock watch for the identification times. Once started, it looks at
// the clock every second and asks IdentificationSchedule what to do; an alert plays
// "IDTime.wav" and blinks "ID TIME" every 200 ms in place of the status line, which
// comes back when the alert ends. The window owns the two labels.
class IdentificationTimer : public QObject
{
    Q_OBJECT

public:
    IdentificationTimer(QLabel &idAlertLabel, QLabel &statusLabel, Sounds &sounds, const Clock &clock, Folders folders,
                        QObject *parent = nullptr);

    // Starts the clock watch; it runs until the program ends.
    void start();
    void stop();

    // One look at the clock (the clock watch's tick).
    void checkClock();
    // One blink of the running alert (the blink timer's tick).
    void blink();

    bool isAlertRunning() const { return blinkTimer_.isActive(); }
    const QTimer &clockWatch() const { return clockWatch_; }
    const QTimer &blinkTimer() const { return blinkTimer_; }

    // The screen's size in pixels as start-up measured it (unset until then); a
    // 1280 x 960 screen gets the large "ID TIME".
    void setScreenSize(QSize pixels) { screenSize_ = pixels; }

    // The sound looked for in the working folder, then the program folder; else the
    // shipped one (a bare name).
    QString soundFile() const;

signals:
    void alertRunningChanged(bool running);

private:
    void startAlert();
    void endAlert();

    QTimer clockWatch_;
    QTimer blinkTimer_;
    QLabel &idAlertLabel_;
    QLabel &statusLabel_;
    Sounds &sounds_;
    const Clock &clock_;
    Folders folders_;
    QSize screenSize_;
    IdentificationSchedule schedule_;
};
