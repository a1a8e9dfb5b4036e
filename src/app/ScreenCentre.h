#pragma once

#include <QSize>
#include <QWidget>

// Puts a window in the middle of a screen of the size start-up measured, by the window's
// own size; an unmeasured (empty) screen leaves the placing to the window system.
inline void centreOnScreen(QWidget &window, QSize screen)
{
    if (screen.isEmpty())
        return;
    window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}
