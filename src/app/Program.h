#pragma once

#include "AppServices.h"
#include "SettingsWriteNotice.h"

#include <QObject>

#include <memory>

class MainWindow;
class SplashWindow;

// The program's run from start to end: the start-up window first, then the main window,
// loaded the first time it is touched (during start-up when there is no net control,
// else at the hand-over). A settings file that cannot be written is told once in the run.
// ended() says the program is over; main() quits on it, a test watches it.
// bringForward() shows the operator this run when a second start asks for it.
class Program : public QObject
{
    Q_OBJECT

public:
    explicit Program(AppServices services, QObject *parent = nullptr);
    ~Program() override;

    // Loads the start-up window (its load asks who is operating) and shows it.
    void start();

    // Raises and activates what the operator works in: a dialog waiting for an answer,
    // else the main window once it is up, else the start-up window.
    void bringForward();

    SplashWindow *splash() const { return splash_.get(); }
    // Null until loaded.
    MainWindow *mainWindow() const { return mainWindow_.get(); }

signals:
    void ended();

private:
    MainWindow &touchMainWindow();

    AppServices services_;
    SettingsWriteNotice settingsNotice_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<MainWindow> mainWindow_;
};
