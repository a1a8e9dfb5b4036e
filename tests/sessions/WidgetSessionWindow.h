#pragma once

#include "sessions/SessionWindow.h"

#include <functional>

class QLabel;
class QListWidget;

// A stand-in for the main window's controls, made of plain widgets: the stations list,
// the CHECK INS figure, the NET CONTROL heading and caption, the window's caption. The
// heading and caption of today's net control are remembered when an opened log first
// names another station, and come back when a later log names the net control again.
class WidgetSessionWindow : public SessionWindow
{
public:
    class Controls
    {
    public:
        QWidget *window;
        QListWidget *stations;
        QLabel *checkins;
        QLabel *netControlHeading;
        QLabel *netControl;
    };

    // `netControlCall` is read when a log is opened; `returnToCheckin` gives the
    // check-in box its caret and the focus.
    WidgetSessionWindow(Controls controls, std::function<QString()> netControlCall,
                        std::function<void()> returnToCheckin);

    QWidget *dialogParent() override;
    QStringList stationLines() const override;
    void showStations(const QStringList &lines) override;
    QString netControlCall() const override;
    void showAlternateNetControl(const QString &caption) override;
    void showOwnNetControl() override;
    QString windowCaption() const override;
    void setWindowCaption(const QString &caption) override;
    void returnToCheckin() override;

    static QString alternateHeading() { return QStringLiteral("ALT NET CONTROL"); }

private:
    Controls controls_;
    std::function<QString()> netControlCall_;
    std::function<void()> returnToCheckin_;
    bool alternateShown_ = false;
    QString ownHeading_;
    QString ownCaption_;
};
