/*
 * Drives the identification alert from two Qt timers: a one-second clock watch passes the clock's
 * time to the schedule, together with whether the blink timer is active, and acts on the answer it
 * gets back. Starting an alert plays the sound, hides the status label and starts the 200 ms blink
 * timer. Ending it stops the blink timer, shows the status label and hides the alert label. The
 * blink timer's activity is the only record of a running alert, so both the schedule and
 * isAlertRunning read it.
 */
#include "IdentificationTimer.h"

#include "platform/Clock.h"
#include "platform/Sounds.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
const QString SoundName = QStringLiteral("IDTime.wav");
// Only an exact match of this size enlarges the label; an unset screen size is invalid and never
// matches, so the label keeps its font until setScreenSize is called.
constexpr QSize LargeLabelScreen(1280, 960);
constexpr int LargeLabelPoints = 28;
}

IdentificationTimer::IdentificationTimer(QLabel &idAlertLabel, QLabel &statusLabel, Sounds &sounds, const Clock &clock,
                                         Folders folders, QObject *parent)
    : QObject(parent), idAlertLabel_(idAlertLabel), statusLabel_(statusLabel), sounds_(sounds), clock_(clock),
      folders_(std::move(folders))
{
    clockWatch_.setInterval(1000);
    blinkTimer_.setInterval(200);
    connect(&clockWatch_, &QTimer::timeout, this, &IdentificationTimer::checkClock);
    connect(&blinkTimer_, &QTimer::timeout, this, &IdentificationTimer::blink);
}

void IdentificationTimer::start()
{
    clockWatch_.start();
}

void IdentificationTimer::stop()
{
    clockWatch_.stop();
    blinkTimer_.stop();
}

void IdentificationTimer::checkClock()
{
    // Passing blinkTimer_.isActive() tells the schedule whether an alert is running, so no
    // separate flag is kept here.
    switch (schedule_.tick(clock_.now(), blinkTimer_.isActive())) {
    case IdentificationSchedule::Action::StartAlert:
        startAlert();
        break;
    case IdentificationSchedule::Action::EndAlert:
        endAlert();
        break;
    case IdentificationSchedule::Action::None:
        break;
    }
}

void IdentificationTimer::startAlert()
{
    sounds_.play(soundFile());
    if (screenSize_ == LargeLabelScreen) {
        QFont font = idAlertLabel_.font();
        font.setPointSize(LargeLabelPoints);
        idAlertLabel_.setFont(font);
    }
    // The status label is hidden so that the blinking label takes its place.
    statusLabel_.setVisible(false);
    blinkTimer_.start();
    // A screen reader says the reminder at once; the blinking alone is only seen.
    QAccessibleEvent announce(&idAlertLabel_, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
    emit alertRunningChanged(true);
}

void IdentificationTimer::endAlert()
{
    // Stopping the blink timer is what makes isAlertRunning false. The label is then hidden
    // whatever phase the blink stopped in, so it is never left showing.
    blinkTimer_.stop();
    statusLabel_.setVisible(true);
    idAlertLabel_.setVisible(false);
    emit alertRunningChanged(false);
}

void IdentificationTimer::blink()
{
    // isHidden, not isVisible: the blink goes on while the window is minimised.
    idAlertLabel_.setVisible(idAlertLabel_.isHidden());
}

QString IdentificationTimer::soundFile() const
{
    // The working folder is tried before the program folder, and the first path that is a regular
    // file wins.
    for (const QString &path : {QDir::current().absoluteFilePath(SoundName), folders_.programFolder() + SoundName}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    // When neither folder holds the file, the bare name is returned rather than an absolute path.
    return SoundName;
}
