#pragma once

#include <QPixmap>

// The program's small drawn pictures: a mast sending its waves, for the start-up window
// and the about box.
class SplashArt
{
public:
    static QPixmap mast(int size);
};
