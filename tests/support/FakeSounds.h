#pragma once

#include "platform/Sounds.h"

#include <QStringList>

// Remembers every sound asked for, in order, instead of playing it.
class FakeSounds : public Sounds
{
public:
    void play(const QString &fileName) override { played.append(fileName); }
    QStringList played;
};
