/*
 * Shows the start-up greeting and settles the run's start values and identity before the main
 * window appears. Form_Load fills the values from the clock, folders and screen, and turns Caps
 * Lock on. It then lets SplashStartup decide the greeting, which calls back to ask the operator
 * through frmUserName or to mark net control as NONE in the main window. A random saying titles
 * the greeting frame, and a single-shot Timer1 then hands over. handOver shows and focuses the
 * main window, and handedOver_ keeps that to once, whether the timer fires first or the window is
 * closed first.
 */
#include "frmsplash.h"

#include "NetInfoFrame.h"
#include "ScreenCentre.h"
#include "SplashArt.h"
#include "SplashSayings.h"
#include "SplashStartup.h"
#include "frmMain.h"
#include "frmUserName.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "roster/WideCaretLineEdit.h"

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

// With a pointSize of 0 the label keeps the parent's font, as the pictures and the credits line
// do. Otherwise the label gets its own size and weight.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int pointSize = 0, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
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
    // With no primary screen this returns an invalid QSize, whose width and height are -1.
    return screen ? screen->size() : QSize();
}

const QString Credits = QStringLiteral(
    "Written for the net control stations of the Tuesday Night Net by the club's members.");

} // namespace

frmsplash::frmsplash(AppServices services, MainWindowLoader touchMainWindow, QWidget *parent)
    : QWidget(parent), primaryScreenSize(measuredPrimaryScreen), services_(std::move(services)),
      touchMainWindow_(std::move(touchMainWindow))
{
    setObjectName(QStringLiteral("frmsplash"));
    setWindowTitle(QStringLiteral("Kestrelo NET"));
    buildWindow();
    // The greeting stays five seconds. Single-shot, so the timer fires at most once per start.
    Timer1.setInterval(5000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmsplash::Timer1_Timer);
}

void frmsplash::buildWindow()
{
    fraSplash = new QGroupBox(this);
    fraSplash->setObjectName(QStringLiteral("fraSplash"));
    QFont sayingFont = fraSplash->font();
    sayingFont.setPointSize(12);
    sayingFont.setItalic(true);
    fraSplash->setFont(sayingFont);
    lblGM = makeLabel(fraSplash, "lblGM", QStringLiteral("GOOD EVENING"), 20, true);
    lblName = makeLabel(fraSplash, "lblName", QString(), 18, true);
    Label6 = makeLabel(fraSplash, "Label6", QStringLiteral("TODAY'S NET CONTROL IS"), 11, true);
    lblNetCtlName = makeLabel(fraSplash, "lblNetCtlName", QString(), 16, true);
    lblNetCtlCall = makeLabel(fraSplash, "lblNetCtlCall", QString(), 16, true);
    for (QLabel *label : {lblNetCtlName, lblNetCtlCall})
        label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    // These greeting lines start hidden. Form_Load shows the name and heading according to the
    // start-up outcome, and the greeting last.
    for (QLabel *hidden : {lblGM, lblName, Label6})
        hidden->setVisible(false);
    auto *netControl = new QHBoxLayout;
    netControl->addStretch();
    netControl->addWidget(lblNetCtlName);
    netControl->addSpacing(24);
    netControl->addWidget(lblNetCtlCall);
    netControl->addStretch();
    auto *greeting = new QVBoxLayout(fraSplash);
    greeting->addWidget(lblGM);
    greeting->addWidget(lblName);
    greeting->addWidget(Label6);
    greeting->addLayout(netControl);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label5 = makeLabel(Frame1, "Label5", QStringLiteral(" VERSION 1     BUILD 1"), 10, true);
    Label2 = makeLabel(Frame1, "Label2", QStringLiteral("BRELLIN AMATEUR RADIO ASSOCIATION  "), 10, true);
    auto *club = new QVBoxLayout(Frame1);
    club->addWidget(Label5);
    club->addWidget(Label2);

    Label3 = makeLabel(this, "Label3", QString());
    Label3->setWordWrap(true);
    WinLogo = makePicture(this, "WinLogo", 96);
    Image1 = makePicture(this, "Image1", 48);
    Image2 = makePicture(this, "Image2", 48);

    auto *grid = new QGridLayout(this);
    grid->addWidget(WinLogo, 0, 0, Qt::AlignTop);
    grid->addWidget(fraSplash, 0, 1, 1, 2);
    grid->addWidget(Image1, 1, 0);
    grid->addWidget(Frame1, 1, 1);
    grid->addWidget(Image2, 1, 2);
    grid->addWidget(Label3, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(620);
}

void frmsplash::Form_Load()
{
    const QDate today = services_.clock.now().date();
    values.TodayDay = StartupValues::todayDayOf(today);
    values.ProgramFolder = services_.folders.programFolder();
    // Call signs come out in capitals without the operator thinking of it.
    SetCapsLock(services_.locks, true);
    const QSize screen = primaryScreenSize();
    values.ScreenHeightPx = screen.height();
    values.ScreenWidthPx = screen.width();
    values.NetFolderName = Folders::netFolderName();
    Label3->setText(Credits);
    // Nothing below reports a failure: each step stands alone.
    adjustSize();
    // Centred now and again at the end, since the texts set in between change the window's size.
    centreOnScreen(*this, QSize(values.ScreenWidthPx, values.ScreenHeightPx));

    SplashStartup startup(services_.settings, identity);
    // The first callback runs the user dialog with the stored name and call. The second writes
    // NONE into the net control caption of the main window that touchMainWindow_ returns.
    const SplashOutcome outcome = startup.run(
        values.TodayDay, [this](const QString &name, const QString &call) { askOperator(name, call); },
        [this] { touchMainWindow_().netInfo->lblNetCtl->setText(QStringLiteral("NONE")); });
    lblName->setText(outcome.shownName);
    lblName->setVisible(true);
    // The net control heading shows only when the outcome asks for it. The name and call labels
    // are filled either way.
    Label6->setVisible(outcome.netControlHeading);
    lblNetCtlName->setText(identity.NetCtlName);
    lblNetCtlCall->setText(identity.NetCtlCall);
    if (outcome.reportReminder) {
        // The reminder is a modal message with no parent, shown before the saying is picked.
        services_.dialogs.message(nullptr, QStringLiteral("RESET NET REPORT"),
                                  QStringLiteral("Your Net Report for last month has not been reset.\n"
                                                 "Please reset your report before you save todays report!"),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
    }
    showSaying();
    lblGM->setVisible(true);
    adjustSize();
    centreOnScreen(*this, QSize(values.ScreenWidthPx, values.ScreenHeightPx));
    Timer1.start();
}

void frmsplash::askOperator(const QString &name, const QString &call)
{
    // The dialog works on identity directly, so the answers are already in identity when exec
    // returns; a cancel leaves it unchanged.
    frmUserName dialog(identity, services_.settings, QSize(values.ScreenWidthPx, values.ScreenHeightPx));
    dialog.txtUser->setText(name);
    dialog.txtUserCall->setText(call);
    dialog.exec();
}

void frmsplash::showSaying()
{
    // Seeded from the clock's milliseconds, cut to 32 bits, so a fixed clock always yields the
    // same saying.
    QRandomGenerator random(quint32(services_.clock.now().toMSecsSinceEpoch()));
    sayingIndex = SplashStartup::PickRandom(1, SplashSayings::Count, random.generateDouble());
    // The saying's font grows to 18 points only at exactly 1024 by 768. The labels keep the sizes
    // makeLabel set on them.
    if (values.ScreenWidthPx == 1024 && values.ScreenHeightPx == 768) {
        QFont font = fraSplash->font();
        font.setPointSize(18);
        fraSplash->setFont(font);
    }
    fraSplash->setTitle(SplashSayings::at(sayingIndex));
}

void frmsplash::Timer1_Timer()
{
    // Hand-over comes before close, because close triggers closeEvent, which calls handOver again
    // and finds it already done.
    handOver();
    close();
}

void frmsplash::handOver()
{
    if (handedOver_)
        return;
    handedOver_ = true;
    // Stopping the timer matters on an early close, so it cannot fire after the window is gone.
    Timer1.stop();
    frmMain &main = touchMainWindow_();
    main.show();
    main.raise();
    main.activateWindow();
    // The check-in box gets focus so the operator can type calls at once.
    main.TxtChkin->setFocus();
}

void frmsplash::closeEvent(QCloseEvent *event)
{
    // Closed before its time, the greeting simply ends early.
    handOver();
    event->accept();
}
