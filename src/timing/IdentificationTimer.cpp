#include "IdentificationTimer.h"

#include "platform/Clock.h"
#include "platform/Sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
const QString SoundName = QStringLiteral("IDTime.wav");
constexpr QSize LargeLabelScreen(1280, 960);
constexpr int LargeLabelPoints = 28;
}

IdentificationTimer::IdentificationTimer(QTimer &blinkTimer, QLabel &idTimeLabel, QLabel &statusLabel, Sounds &sounds,
                                         const Clock &clock, Folders folders, QObject *parent)
    : QObject(parent), blinkTimer_(blinkTimer), lblIDTime_(idTimeLabel), lblStatus_(statusLabel), sounds_(sounds),
      clock_(clock), folders_(std::move(folders))
{
    IDTimer.setInterval(1000);
    blinkTimer_.setInterval(200);
    connect(&IDTimer, &QTimer::timeout, this, &IdentificationTimer::IDTimer_Timer);
    connect(&blinkTimer_, &QTimer::timeout, this, &IdentificationTimer::Timer1_Timer);
}

void IdentificationTimer::start()
{
    IDTimer.start();
}

void IdentificationTimer::IDTimer_Timer()
{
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
        QFont font = lblIDTime_.font();
        font.setPointSize(LargeLabelPoints);
        lblIDTime_.setFont(font);
    }
    lblStatus_.setVisible(false);
    blinkTimer_.start();
}

void IdentificationTimer::endAlert()
{
    blinkTimer_.stop();
    lblStatus_.setVisible(true);
    lblIDTime_.setVisible(false);
}

void IdentificationTimer::Timer1_Timer()
{
    // isHidden, not isVisible: the blink goes on while the window is minimised.
    lblIDTime_.setVisible(lblIDTime_.isHidden());
}

QString IdentificationTimer::soundFile() const
{
    for (const QString &path : {QDir::current().absoluteFilePath(SoundName), folders_.programFolder() + SoundName}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return SoundName;
}
