#include "Program.h"

#include "MainWindow.h"
#include "SplashWindow.h"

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
        mainWindow_ = std::make_unique<MainWindow>(services_, splash_->startupValues(), splash_->identity());
        connect(mainWindow_.get(), &MainWindow::programEnded, this, &Program::ended);
        mainWindow_->load();
    }
    return *mainWindow_;
}
