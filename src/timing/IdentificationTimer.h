#pragma once

#include "IdentificationSchedule.h"
#include "platform/Folders.h"

#include <QObject>
#include <QSize>
#include <QTimer>

class Clock;
class QLabel;
class Sounds;

// The main window's clock watch for the identification times. Once started, IDTimer
// ticks every second and asks IdentificationSchedule what to do; an alert plays
// "IDTime.wav" and blinks "ID TIME" (the window's Timer1) in place of the status line,
// which comes back when the alert ends. The window owns the labels and the blink timer.
class IdentificationTimer : public QObject
{
    Q_OBJECT

public:
    IdentificationTimer(QTimer &blinkTimer, QLabel &idTimeLabel, QLabel &statusLabel, Sounds &sounds,
                        const Clock &clock, Folders folders, QObject *parent = nullptr);

    // Starts the clock watch; it runs until the program ends.
    void start();

    void IDTimer_Timer();
    void Timer1_Timer();

    // The screen's size in pixels as start-up measured it (unset until then); a
    // 1280 x 960 screen gets the large "ID TIME".
    void setScreenSize(QSize pixels) { screenSize_ = pixels; }

    // The sound looked for in the working folder, then the program folder; else the
    // shipped one (a bare name).
    QString soundFile() const;

    QTimer IDTimer;

private:
    void startAlert();
    void endAlert();

    QTimer &blinkTimer_;
    QLabel &lblIDTime_;
    QLabel &lblStatus_;
    Sounds &sounds_;
    const Clock &clock_;
    Folders folders_;
    QSize screenSize_;
    IdentificationSchedule schedule_;
};
