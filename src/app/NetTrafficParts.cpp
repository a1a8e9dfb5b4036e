/*
 * Builds and wires the controls for traffic nets. The constructor creates the flags desk, the
 * traffic window and the radio service. It reads the club's flags from settings and connects the
 * check-in desk, the member editor and the menu actions to them. Every flag change reaches the
 * journal through recordFlags, and the radio's readings and the chosen frequency and mode reach it
 * through recordRadio. netBegun is called when a net starts, and showNet applies the journal's
 * stations, last call and traffic again after its net was replaced. Messages go to the check-in
 * desk's status line through tell.
 */
#include "NetTrafficParts.h"

#include "AppServices.h"
#include "MainMenu.h"
#include "checkin/CheckinDesk.h"
#include "checkin/CheckinPanel.h"
#include "checkin/FlagsDesk.h"
#include "checkin/StationsPanel.h"
#include "journal/NetJournal.h"
#include "members/MemberEditor.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "rig/RadioService.h"
#include "rig/RadioSettingsDialog.h"
#include "rig/RigSettings.h"
#include "roster/StatusText.h"
#include "traffic/TrafficWindow.h"
#include "widgets/MenuLetters.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QMenu>

namespace {

// The club's first three flags take F6 to F8 (F9 is the net report); all can be typed.
constexpr int ClubFlagKeys = 3;

} // namespace

NetTrafficParts::NetTrafficParts(AppServices &services, Sources sources, QObject *parent)
    : QObject(parent), services_(services), sources_(sources),
      flags_(new FlagsDesk(sources.stations, sources.session, this)),
      traffic_(new TrafficWindow(sources.journal, &sources.window)),
      radio_(new RadioService(RigSettings::read(services.settings), this))
{
    // The same parsed club flags go to both the flags desk and the check-in desk, so flag keys and
    // flags typed after a call use one set. Problems in the setting text are only logged, and the
    // club flags are set regardless.
    const ClubFlags club = ClubFlags::fromSettingText(services.settings.readSetting(QStringLiteral("Flags"), QStringLiteral("Club")));
    flags_->setClubFlags(club);
    sources.desk.setClubFlags(club);
    if (!club.problems().isEmpty())
        qWarning("Club flags: %s", qUtf8Printable(club.problems().join(QStringLiteral("; "))));

    // Made after the journal's recorder, so a line's check-in is journalled before its flags.
    connect(&sources.desk, &CheckinDesk::entered, flags_, &FlagsDesk::onEntered);
    connect(&sources.desk, &CheckinDesk::flagsTyped, flags_, &FlagsDesk::addTyped);
    connect(&sources.editor, &MemberEditor::stationRemoved, flags_, &FlagsDesk::onLineRemoved);
    connect(flags_, &FlagsDesk::flagsChanged, &sources.journal, &NetJournal::recordFlags);
    connect(flags_, &FlagsDesk::told, this, &NetTrafficParts::tell);
    connectFlagKeys();
    // addClubFlagKeys reads flags_->clubFlags(), so it has to run after setClubFlags above or no
    // club keys would be added.
    addClubFlagKeys();

    connect(sources.menu.lastCall, &QAction::triggered, this, &NetTrafficParts::makeLastCall);
    connect(sources.menu.trafficList, &QAction::triggered, this, &NetTrafficParts::openTrafficList);

    connect(sources.menu.radio, &QAction::triggered, this, &NetTrafficParts::chooseRadio);
    connect(radio_, &RadioService::readingReady, this, &NetTrafficParts::recordRadio);
    // Told once, until the radio answers again; the net goes on with the set frequency.
    connect(radio_, &RadioService::radioSilent, this,
            [this](const QString &reason) { tell(QStringLiteral("RADIO NOT ANSWERING: ") + reason); });
}

void NetTrafficParts::chooseRadio()
{
    // An empty result means the dialog was cancelled, and nothing is saved or changed. A chosen
    // setup is written to settings, given to the radio service and recorded in the journal at
    // once.
    const std::optional<RigSettings> chosen = RadioSettingsDialog::choose(&sources_.window, radio_->settings(), *radio_);
    if (!chosen)
        return;
    chosen->write(services_.settings);
    radio_->setSettings(*chosen);
    recordRadio();
}

void NetTrafficParts::recordRadio()
{
    const RadioReading reading = radio_->current();
    // Used for each readingReady signal as well as after chooseRadio and netBegun, so the journal
    // always gets whatever reading the service currently holds.
    sources_.journal.recordRadio(reading.frequencyHz, reading.mode);
}

void NetTrafficParts::connectFlagKeys()
{
    const MainMenu &menu = sources_.menu;
    connect(menu.flagMobile, &QAction::triggered, this, [this] { flags_->toggle(StationFlags::Mobile); });
    connect(menu.flagShortTime, &QAction::triggered, this, [this] { flags_->toggle(StationFlags::ShortTime); });
    connect(menu.flagTraffic, &QAction::triggered, this, [this] { flags_->toggle(StationFlags::Traffic); });
    // Relay is not a toggle: it takes the call typed in the call box.
    connect(menu.flagRelay, &QAction::triggered, this, &NetTrafficParts::relayFromBox);
}

void NetTrafficParts::addClubFlagKeys()
{
    const QList<FlagMeaning> &club = flags_->clubFlags().clubFlags();
    for (int i = 0; i < club.size(); ++i) {
        // Each flag is copied so that its code is captured by value in the lambda below.
        const FlagMeaning flag = club.at(i);
        QMenu *menu = sources_.menu.editMenu;
        // The entry reads "meaning (/code)", with a free accelerator letter picked against the
        // menu's other entries.
        auto *action = new QAction(MenuLetters::withFreeLetter(*menu, QStringLiteral("%1 (/%2)").arg(flag.meaning, flag.code)),
                                   menu);
        action->setObjectName(QStringLiteral("mnuFlagClub") + flag.code);
        // Index 0, 1 and 2 get F6, F7 and F8. A fourth club flag or any later one gets a menu
        // entry and a typed code, but no key.
        if (i < ClubFlagKeys)
            action->setShortcut(QKeySequence(Qt::Key(Qt::Key_F6 + i)));
        action->setShortcutContext(Qt::WindowShortcut);
        // Each entry is inserted just before Last Call, so the club flags stay in their order
        // above it. The separator is added only when there was at least one flag.
        sources_.menu.editMenu->insertAction(sources_.menu.lastCall, action);
        connect(action, &QAction::triggered, this, [this, code = flag.code] { flags_->toggle(code); });
    }
    if (!club.isEmpty())
        sources_.menu.editMenu->insertSeparator(sources_.menu.lastCall);
}

void NetTrafficParts::relayFromBox()
{
    WideCaretLineEdit *box = sources_.checkin.callBox();
    // The box is cleared only when the flags desk accepted its text; focus returns to the call box
    // either way.
    if (flags_->relayFromBox(box->text()))
        box->clear();
    sources_.desk.focusCallBox();
}

void NetTrafficParts::makeLastCall()
{
    // recordLastCall sets the journal's lastCallAt, which is read back here so the message shows
    // that time in local HH:mm.
    sources_.journal.recordLastCall();
    flags_->setLastCallMade(true);
    const QDateTime at = sources_.journal.net().lastCallAt.toLocalTime();
    tell(QStringLiteral("LAST CALL %1: LATER CHECK-INS ARE LATE").arg(at.toString(QStringLiteral("HH:mm"))));
}

void NetTrafficParts::openTrafficList()
{
    const int line = flags_->targetLine();
    // targetLine 0 means there is no line, and the list opens with an empty call. Otherwise the
    // call is the line's first space-separated word, so "K1XYZ MOBILE" gives "K1XYZ".
    const QString call = line ? sources_.stations.lineText(line).trimmed().section(u' ', 0, 0) : QString();
    traffic_->openFor(call);
}

void NetTrafficParts::tell(const QString &status)
{
    sources_.desk.setStatus(StatusText::notice(status));
    sources_.desk.showStatus();
}

void NetTrafficParts::netBegun(bool restored)
{
    // A restored net keeps the frequency it had until the radio or the operator says otherwise.
    if (!restored || sources_.journal.net().frequencyHz == 0)
        recordRadio();
    // The radio is asked for a fresh reading right away in both cases.
    radio_->readNow();
    if (restored)
        showNet();
}

void NetTrafficParts::showNet()
{
    const JournalNet &net = sources_.journal.net();
    flags_->restore(net.stations);
    // An invalid lastCallAt clears the last-call state, so a replaced net without a last call does
    // not keep the previous one.
    flags_->setLastCallMade(net.lastCallAt.isValid());
    traffic_->refresh();
}
