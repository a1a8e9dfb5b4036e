#pragma once

#include <QString>

// The ten one-line sayings the start-up window greets with, by index 1 to 10.
class SplashSayings
{
public:
    static constexpr int Count = 10;
    // An index outside 1 to 10 gives the empty text.
    static QString at(int index);
};
