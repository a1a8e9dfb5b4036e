#pragma once

#include "AppServices.h"
#include "NetIdentity.h"
#include "StartupValues.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class MainWindow;
class QGroupBox;
class QLabel;

// The start-up window. Its load fixes the run's values, puts Caps Lock on, settles the
// operator through the user information dialog (shown alone, before this window), the
// net manager and the monthly report reminder, then greets with a saying; five seconds
// later, or when it is closed, it shows the main window and goes; the main window then
// offers back a net that ended abnormally. The decisions are
// SplashStartup's; the main window is loaded by the function it is given, on first touch.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    // Returns the main window, loading it the first time.
    using MainWindowLoader = std::function<MainWindow &()>;

    SplashWindow(AppServices services, MainWindowLoader touchMainWindow, QWidget *parent = nullptr);

    void load();
    // The five seconds are up: the main window takes over.
    void handOverNow();

    const StartupValues &startupValues() const { return values_; }
    const NetIdentity &identity() const { return identity_; }
    // 1 to 10: the saying shown.
    int sayingIndex() const { return sayingIndex_; }
    const QTimer &handOverTimer() const { return handOverTimer_; }

    // The primary screen's size in pixels; tests choose another.
    std::function<QSize()> primaryScreenSize;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    void askOperator(const QString &name, const QString &call);
    void showSaying();
    void handOver();

    AppServices services_;
    MainWindowLoader touchMainWindow_;
    StartupValues values_;
    NetIdentity identity_;
    int sayingIndex_ = 0;
    bool handedOver_ = false;
    QTimer handOverTimer_;

    QGroupBox *sayingFrame_;
    QGroupBox *clubFrame_;
    QLabel *versionLabel_;
    QLabel *clubLabel_;
    QLabel *creditsLabel_;
    QLabel *operatorNameLabel_;
    QLabel *netControlHeading_;
    QLabel *netControlNameLabel_;
    QLabel *netControlCallLabel_;
    QLabel *greetingLabel_;
    QLabel *logo_;
    QLabel *leftPicture_;
    QLabel *rightPicture_;
};
