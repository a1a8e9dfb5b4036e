/*
 * Builds the start-up window's labels and pictures once. load() measures the run's values, lets
 * SplashStartup settle the operator through modal dialogs, fills the labels from the outcome and
 * starts a five-second single-shot timer. The timer, closing the window and handOverNow all lead
 * to handOver(), which acts only once: it fetches the main window through the loader, maximises
 * and focuses it, and queues the journal offer.
 */
#include "SplashWindow.h"

#include "ScreenCentre.h"
#include "SplashArt.h"
#include "SplashSayings.h"
#include "SplashStartup.h"
#include "MainWindow.h"
#include "OperatorDialog.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/WindowHold.h"
#include "widgets/BoundedLabel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Label picks the class to construct, such as BoundedLabel. It is returned as a QLabel pointer, so
// it must derive from QLabel.
template <typename Label = QLabel>
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int pointSize = 0, bool bold = false)
{
    auto *label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    // A pointSize of 0 leaves the font inherited from the parent, which is italic inside the
    // saying frame.
    if (pointSize > 0) {
        // Upright, whatever the saying's frame around it uses.
        QFont font = label->font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        font.setItalic(false);
        label->setFont(font);
    }
    return label;
}

QLabel *makePicture(QWidget *parent, const char *name, int size)
{
    QLabel *picture = makeLabel(parent, name, QString());
    picture->setPixmap(SplashArt::mast(size));
    return picture;
}

QSize measuredPrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is invalid, which centreOnScreen treats as empty and
    // skips.
    return screen ? screen->size() : QSize();
}

const QString Credits = QStringLiteral(
    "Written for the net control stations of the Tuesday Night Net by the club's members.");

} // namespace

// primaryScreenSize is set before the body runs and may be replaced afterwards, up to load(),
// which is the only place it is read.
SplashWindow::SplashWindow(AppServices services, MainWindowLoader touchMainWindow, QWidget *parent)
    : QWidget(parent), primaryScreenSize(measuredPrimaryScreen), services_(std::move(services)),
      touchMainWindow_(std::move(touchMainWindow))
{
    setObjectName(QStringLiteral("splashWindow"));
    setWindowTitle(QStringLiteral("Kestrelo NET"));
    buildWindow();
    // The timer starts only at the end of load(), after every dialog has closed, and fires once.
    handOverTimer_.setInterval(5000);
    handOverTimer_.setSingleShot(true);
    connect(&handOverTimer_, &QTimer::timeout, this, &SplashWindow::handOverNow);
}

void SplashWindow::buildWindow()
{
    sayingFrame_ = new QGroupBox(this);
    sayingFrame_->setObjectName(QStringLiteral("sayingFrame"));
    QFont sayingFont = sayingFrame_->font();
    sayingFont.setPointSize(12);
    sayingFont.setItalic(true);
    sayingFrame_->setFont(sayingFont);
    greetingLabel_ = makeLabel(sayingFrame_, "greetingLabel", QStringLiteral("GOOD EVENING"), 20, true);
    operatorNameLabel_ = makeLabel<BoundedLabel>(sayingFrame_, "operatorNameLabel", QString(), 18, true);
    netControlHeading_ = makeLabel(sayingFrame_, "netControlHeading", QStringLiteral("TODAY'S NET CONTROL IS"), 11, true);
    netControlNameLabel_ = makeLabel<BoundedLabel>(sayingFrame_, "netControlNameLabel", QString(), 16, true);
    netControlCallLabel_ = makeLabel<BoundedLabel>(sayingFrame_, "netControlCallLabel", QString(), 16, true);
    for (QLabel *label : {netControlNameLabel_, netControlCallLabel_})
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    // Hidden until load() has the outcome; the net control's name and call labels stay visible but
    // empty.
    for (QLabel *hidden : {greetingLabel_, operatorNameLabel_, netControlHeading_})
        hidden->setVisible(false);
    auto *netControl = new QHBoxLayout;
    netControl->addStretch();
    netControl->addWidget(netControlNameLabel_);
    netControl->addSpacing(24);
    netControl->addWidget(netControlCallLabel_);
    netControl->addStretch();
    auto *greeting = new QVBoxLayout(sayingFrame_);
    greeting->addWidget(greetingLabel_);
    greeting->addWidget(operatorNameLabel_);
    greeting->addWidget(netControlHeading_);
    greeting->addLayout(netControl);

    clubFrame_ = new QGroupBox(this);
    clubFrame_->setObjectName(QStringLiteral("clubFrame"));
    versionLabel_ = makeLabel(clubFrame_, "versionLabel", QStringLiteral(" VERSION 1     BUILD 1"), 10, true);
    clubLabel_ = makeLabel(clubFrame_, "clubLabel", QStringLiteral("BRELLIN AMATEUR RADIO ASSOCIATION  "), 10, true);
    auto *club = new QVBoxLayout(clubFrame_);
    club->addWidget(versionLabel_);
    club->addWidget(clubLabel_);

    creditsLabel_ = makeLabel(this, "creditsLabel", QString());
    creditsLabel_->setWordWrap(true);
    logo_ = makePicture(this, "logo", 96);
    leftPicture_ = makePicture(this, "leftPicture", 48);
    rightPicture_ = makePicture(this, "rightPicture", 48);

    auto *grid = new QGridLayout(this);
    grid->addWidget(logo_, 0, 0, Qt::AlignTop);
    // The saying frame spans columns 1 and 2 beside the logo, the credits span all three columns,
    // and column 1 takes the spare width.
    grid->addWidget(sayingFrame_, 0, 1, 1, 2);
    grid->addWidget(leftPicture_, 1, 0);
    grid->addWidget(clubFrame_, 1, 1);
    grid->addWidget(rightPicture_, 1, 2);
    grid->addWidget(creditsLabel_, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(620);
}

void SplashWindow::load()
{
    const QDate today = services_.clock.now().date();
    values_.todayDay = StartupValues::todayDayOf(today);
    values_.programFolder = services_.folders.programFolder();
    // Call signs come out in capitals without the operator thinking of it.
    setCapsLock(services_.locks, true);
    const QSize screen = primaryScreenSize();
    values_.screenHeightPx = screen.height();
    values_.screenWidthPx = screen.width();
    values_.netFolderName = Folders::netFolderName();
    creditsLabel_->setText(Credits);
    // Nothing below reports a failure: each step stands alone.
    adjustSize();
    centreOnScreen(*this, QSize(values_.screenWidthPx, values_.screenHeightPx));

    SplashStartup startup(services_.settings, identity_);
    // askOperator opens the modal user information dialog; the second callback loads the main
    // window early and has it show that there is no net control.
    const SplashOutcome outcome = startup.run(
        values_.todayDay, [this](const QString &name, const QString &call) { askOperator(name, call); },
        [this] { touchMainWindow_().showNoNetControl(); });
    operatorNameLabel_->setText(outcome.shownName);
    operatorNameLabel_->setVisible(true);
    netControlHeading_->setVisible(outcome.netControlHeading);
    netControlNameLabel_->setText(identity_.netControlName);
    netControlCallLabel_->setText(identity_.netControlCall);
    if (outcome.reportReminder) {
        // Shown with no parent, before the saying appears and before the timer starts.
        services_.dialogs.message(nullptr, QStringLiteral("RESET NET REPORT"),
                                  QStringLiteral("Your Net Report for last month has not been reset.\n"
                                                 "Please reset your report before you save todays report!"),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
    }
    showSaying();
    greetingLabel_->setVisible(true);
    // The labels' new texts change the window's size, so it is sized and centred again.
    adjustSize();
    centreOnScreen(*this, QSize(values_.screenWidthPx, values_.screenHeightPx));
    handOverTimer_.start();
}

void SplashWindow::askOperator(const QString &name, const QString &call)
{
    // The dialog changes identity_ directly, and that is how SplashStartup sees the answers.
    OperatorDialog dialog(identity_, services_.settings, QSize(values_.screenWidthPx, values_.screenHeightPx));
    dialog.showOperator(name, call);
    WindowHold::exec(dialog);
}

void SplashWindow::showSaying()
{
    // Seeded from the clock's milliseconds cut to 32 bits, so each start gets its own draw.
    QRandomGenerator random(quint32(services_.clock.now().toMSecsSinceEpoch()));
    sayingIndex_ = SplashStartup::pickRandom(1, SplashSayings::Count, random.generateDouble());
    // Only a 1024 by 768 screen enlarges the frame's font, which sets the saying title; the labels
    // keep the point sizes makeLabel gave them.
    if (values_.screenWidthPx == 1024 && values_.screenHeightPx == 768) {
        QFont font = sayingFrame_->font();
        font.setPointSize(18);
        sayingFrame_->setFont(font);
    }
    sayingFrame_->setTitle(SplashSayings::at(sayingIndex_));
}

void SplashWindow::handOverNow()
{
    handOver();
    // close() reaches closeEvent, which calls handOver again; handedOver_ makes that second call
    // return at once.
    close();
}

void SplashWindow::handOver()
{
    if (handedOver_)
        return;
    handedOver_ = true;
    // Stopped in case the window was closed before the five seconds ran out.
    handOverTimer_.stop();
    // Loads the main window here, unless load() already loaded it because there was no net
    // control.
    MainWindow &main = touchMainWindow_();
    // The net fills the screen; the window's own size is what it returns to.
    main.showMaximized();
    main.raise();
    main.activateWindow();
    main.focusCallBox();
    // Once this window is gone, over the main window: a net that ended abnormally.
    QTimer::singleShot(0, &main, &MainWindow::offerJournalRestore);
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    // Closed before its time, the greeting simply ends early.
    handOver();
    // Accepted after the hand-over, so the window closes even when handOver had already run.
    event->accept();
}
