#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the session log commands read and change in the main window. The stations list
// is the one record of the net: CHECK INS always shows its number of lines.
class SessionWindow
{
public:
    virtual ~SessionWindow() = default;

    // The window the choosers and message boxes belong to.
    virtual QWidget *dialogParent() = 0;
    // The stations list's lines in list order, as listed.
    virtual QStringList stationLines() const = 0;
    // Replaces the stations list with `lines`; CHECK INS shows their number.
    virtual void showStations(const QStringList &lines) = 0;
    // The call of today's net control; empty when none is known.
    virtual QString netControlCall() const = 0;
    // NET CONTROL reads "ALT NET CONTROL" over `caption` (first name, two spaces, call).
    virtual void showAlternateNetControl(const QString &caption) = 0;
    // NET CONTROL shows today's net control again.
    virtual void showOwnNetControl() = 0;
    virtual QString windowCaption() const = 0;
    virtual void setWindowCaption(const QString &caption) = 0;
    // The wide caret and the focus back in the check-in box.
    virtual void returnToCheckin() = 0;
};
