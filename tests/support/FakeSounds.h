#pragma once

#include "platform/Sounds.h"

#include <QStringList>

// Remembers every sound asked for, in order, instead of playing it; the desktop's beep
// is remembered as "beep".
class FakeSounds : public Sounds
{
public:
    void play(const QString &fileName) override { played.append(fileName); }
    void beep() override { played.append(QStringLiteral("beep")); }
    QStringList played;
};
