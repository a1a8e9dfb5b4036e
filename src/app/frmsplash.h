#pragma once

#include "AppServices.h"
#include "NetIdentity.h"
#include "StartupValues.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class frmMain;

// The start-up window. Its load fixes the run's values, puts Caps Lock on, settles the
// operator through the user information dialog (shown alone, before this window), the
// net manager and the monthly report reminder, then greets with a saying; five seconds
// later, or when it is closed, it shows the main window and goes. The decisions are
// SplashStartup's; the main window is loaded by the function it is given, on first touch.
class frmsplash : public QWidget
{
    Q_OBJECT

public:
    // Returns the main window, loading it the first time.
    using MainWindowLoader = std::function<frmMain &()>;

    frmsplash(AppServices services, MainWindowLoader touchMainWindow, QWidget *parent = nullptr);

    void Form_Load();
    void Timer1_Timer();

    // The primary screen's size in pixels; tests choose another.
    std::function<QSize()> primaryScreenSize;

    StartupValues values;
    NetIdentity identity;
    int sayingIndex = 0;

    QGroupBox *fraSplash;
    QGroupBox *Frame1;
    QLabel *Label5;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *lblName;
    QLabel *Label6;
    QLabel *lblNetCtlName;
    QLabel *lblNetCtlCall;
    QLabel *lblGM;
    QLabel *WinLogo;
    QLabel *Image1;
    QLabel *Image2;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    void askOperator(const QString &name, const QString &call);
    void showSaying();
    void handOver();

    AppServices services_;
    MainWindowLoader touchMainWindow_;
    bool handedOver_ = false;
};
