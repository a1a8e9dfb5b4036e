#include "Program.h"

#include "frmMain.h"
#include "frmsplash.h"

Program::Program(AppServices services, QObject *parent)
    : QObject(parent), services_(std::move(services))
{
}

Program::~Program() = default;

void Program::start()
{
    splash_ = std::make_unique<frmsplash>(services_, [this]() -> frmMain & { return touchMainWindow(); });
    splash_->Form_Load();
    splash_->show();
}

frmMain &Program::touchMainWindow()
{
    if (!mainWindow_) {
        mainWindow_ = std::make_unique<frmMain>(services_, splash_->values, splash_->identity);
        connect(mainWindow_.get(), &frmMain::programEnded, this, &Program::ended);
        mainWindow_->Form_Load();
    }
    return *mainWindow_;
}
