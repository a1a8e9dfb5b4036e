#pragma once

#include <QString>

// Plays a short wave sound by file name, in the background; the caller never waits and
// never learns whether it played. Names without a folder ("ding.wav") are the program's
// own notice sounds.
class Sounds
{
public:
    virtual ~Sounds() = default;
    virtual void play(const QString &fileName) = 0;
    // The desktop's own short warning beep, as a text box gives for a key it refuses.
    virtual void beep() = 0;

    static QString ding() { return QStringLiteral("ding.wav"); }
    static QString tada() { return QStringLiteral("tada.wav"); }
};
