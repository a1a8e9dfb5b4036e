/*
 * Owns the run's two windows. start() builds and shows the start-up window, handing it a loader
 * that makes the main window on its first call. The main window's programEnded is passed on as
 * ended(), and settingsNotice_ watches the settings store's write failures for the whole run.
 */
#include "Program.h"

#include "MainWindow.h"
#include "SplashWindow.h"

#include <QApplication>

Program::Program(AppServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), settingsNotice_(services_.settings, services_.dialogs)
{
}

Program::~Program() = default;

void Program::start()
{
    splash_ = std::make_unique<SplashWindow>(services_, [this]() -> MainWindow & { return touchMainWindow(); });
    splash_->load();
    splash_->show();
}

MainWindow &Program::touchMainWindow()
{
    if (!mainWindow_) {
        // The main window takes the start-up window's values and identity, so splash_ must already
        // exist; only the start-up window's loader calls this.
        mainWindow_ = std::make_unique<MainWindow>(services_, splash_->startupValues(), splash_->identity());
        connect(mainWindow_.get(), &MainWindow::programEnded, this, &Program::ended);
        mainWindow_->load();
    }
    return *mainWindow_;
}

void Program::bringForward()
{
    QWidget *front = QApplication::activeModalWidget();
    if (!front && mainWindow_ && mainWindow_->isVisible())
        front = mainWindow_.get();
    if (!front && splash_ && splash_->isVisible())
        front = splash_.get();
    if (!front)
        return;
    front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}
