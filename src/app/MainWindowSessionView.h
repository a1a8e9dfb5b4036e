#pragma once

#include "sessions/SessionWindow.h"

#include <functional>

class NetInfoPanel;
class QWidget;
class StationsPanel;

// The main window as the session log commands see it: the stations panel's lines (CHECK
// INS follows their number), NET INFO's net control, the window's caption. What going
// back to the check-in box means is the window's, passed in.
class MainWindowSessionView : public SessionWindow
{
public:
    MainWindowSessionView(QWidget &window, StationsPanel &stations, NetInfoPanel &netInfo, QString netControlCall,
                          std::function<void()> returnToCheckin);

    QWidget *dialogParent() override { return &window_; }
    QStringList stationLines() const override;
    void showStations(const QStringList &lines) override;
    QString netControlCall() const override { return netControlCall_; }
    void showAlternateNetControl(const QString &caption) override;
    void showOwnNetControl() override;
    QString windowCaption() const override;
    void setWindowCaption(const QString &caption) override;
    void returnToCheckin() override { returnToCheckin_(); }

private:
    QWidget &window_;
    StationsPanel &stations_;
    NetInfoPanel &netInfo_;
    QString netControlCall_;
    std::function<void()> returnToCheckin_;
};
