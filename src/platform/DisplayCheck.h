#pragma once

#include <QString>
#include <QStringList>

struct _XDisplay;

// Tells, before the window system is started, whether the program can open a window:
// without a display Qt would abort with advice about reinstalling. Checks the display
// the platform Qt will use (the -platform option, else QT_QPA_PLATFORM, else X11 or
// Wayland, whichever is there); platforms that need no display (offscreen, vnc ...) pass.
// The X11 connection it opens is held until release(): an X server resets when its last
// client leaves and drops the connections made meanwhile, so a check that let go at once
// could leave the server empty just as Qt connects, and Qt would abort after all.
class DisplayCheck
{
public:
    explicit DisplayCheck(const QStringList &arguments);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    // Empty when a display can be opened; else one sentence for the operator.
    QString problem() const { return problem_; }
    // Lets the display go, once the window system holds a connection of its own.
    void release();

private:
    QString findProblem(const QStringList &arguments);

    _XDisplay *held_ = nullptr;
    QString problem_;
};
