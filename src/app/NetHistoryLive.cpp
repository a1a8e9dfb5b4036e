/*
 * Keeps net control's live history aids: the roll call of expected stations and the greeting for
 * new or returning calls. load has the history's thread read the expected stations and the
 * last-heard dates, keyed by the net's start, and trim them there to the sizes a call and a name
 * fit. On the window's thread the reply stores them, and followList replays the journal's stations
 * into the roll call and the heard dates. After that, each check-in updates both from memory.
 */
#include "NetHistoryLive.h"

#include "AppServices.h"
#include "MainMenu.h"
#include "checkin/CheckinDesk.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "history/JournalNetHistory.h"
#include "history/RollCallWindow.h"
#include "journal/NetJournal.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "roster/CheckinOutcome.h"

#include <QAction>

namespace {

const QString History = QStringLiteral("History");

int setting(const SettingsStore &settings, const QString &key, int least, int most, int fallback)
{
    return int(SettingValue::boundedNumber(settings.readSetting(History, key), least, most, fallback));
}

// Tonight's view of the history, made whole on the history's thread: the window's thread
// only takes it, however long the history. Text no station could have typed (a call or
// name of another program's hostile row) is left out or cut there too.
struct LiveHistory
{
    std::optional<ExpectedStations> expected;
    std::optional<StationHistory> stations;
    bool knowsAnyone = false;
    QString error;
};

const QString ReadingText = QStringLiteral("Reading the net history...");

constexpr int MaxCallSize = 32;
constexpr int MaxNameSize = 40;

// A call over 32 characters drops the whole station, while a long name is only cut to 40
// characters.
ExpectedStations shownOf(const ExpectedStations &expected)
{
    ExpectedStations shown;
    for (ExpectedStation station : expected) {
        if (station.call.size() > MaxCallSize)
            continue;
        station.name.truncate(MaxNameSize);
        shown.append(station);
    }
    return shown;
}

LiveHistory readLive(HistoryDatabase &history, const QString &key, int atLeast, int ofLast)
{
    LiveHistory live;
    const std::optional<ExpectedStations> expected = history.expectedStations(atLeast, ofLast, key);
    // lastHeard is read only when the expected stations were read. A failure of either leaves
    // stations empty and carries the database's error text.
    std::optional<QHash<QString, QDate>> lastHeard;
    if (expected)
        lastHeard = history.lastHeard(key);
    if (!lastHeard) {
        live.error = history.errorText();
        return live;
    }
    live.expected = shownOf(*expected);
    // Calls over 32 characters are erased from the heard dates too, using the iterator that erase
    // returns so the loop stays valid.
    for (auto it = lastHeard->begin(); it != lastHeard->end();) {
        if (it.key().size() > MaxCallSize)
            it = lastHeard->erase(it);
        else
            ++it;
    }
    live.stations.emplace();
    live.stations->setLastHeard(*lastHeard);
    // knowsAnyone follows the heard dates alone.
    live.knowsAnyone = !lastHeard->isEmpty();
    return live;
}

} // namespace

NetHistoryLive::NetHistoryLive(HistoryService &history, AppServices &services, NetJournal &journal, CheckinDesk &desk,
                               MainMenu &menu, QWidget &window, QObject *parent)
    : QObject(parent), history_(history), services_(services), journal_(journal), desk_(desk), menu_(menu),
      mainWindow_(window)
{
    lapsedWeeks_ = setting(services.settings, QStringLiteral("LapsedWeeks"), 1, 520, 8);
    ofLast_ = setting(services.settings, QStringLiteral("RollCallOfLast"), 1, 520, 8);
    // atLeast is held to 1..ofLast, so with the last 8 nets it can be at most 8. Its fallback is
    // 3, or ofLast when that is smaller.
    atLeast_ = setting(services.settings, QStringLiteral("RollCallAtLeast"), 1, ofLast_, std::min(3, ofLast_));
    menu.rollCall->setChecked(SettingValue::toBool(services.settings.readSetting(History, QStringLiteral("RollCall"))));
    connect(menu.rollCall, &QAction::toggled, this, &NetHistoryLive::showRollCall);
}

NetHistoryLive::~NetHistoryLive() = default;

void NetHistoryLive::load()
{
    // The check state set in the constructor fired no connected toggled, so a checked Roll Call
    // entry opens its window here, on the first load.
    if (menu_.rollCall->isChecked() && !window_)
        showRollCall(true);
    if (window_)
        window_->showMessage(ReadingText);
    const QString key = HistoryNet::liveKey(journal_.net().startedAt);
    // The settings are copied into locals so the history thread's lambda captures values rather
    // than this.
    const int atLeast = atLeast_;
    const int ofLast = ofLast_;
    history_.run<LiveHistory>(
        [key, atLeast, ofLast](HistoryDatabase &history) { return readLive(history, key, atLeast, ofLast); },
        [this](const LiveHistory &live) {
            // A failed read keeps the previous expected list, heard dates and loaded_; only the
            // window's message changes.
            if (!live.stations) {
                if (window_)
                    window_->showMessage(live.error);
                return;
            }
            if (window_)
                window_->showMessage({});
            expected_ = *live.expected;
            stations_ = *live.stations;
            // An empty history knows no one: every station would be greeted as new.
            loaded_ = live.knowsAnyone;
            followList();
        });
}

void NetHistoryLive::followList()
{
    // reset starts the roll call over from the expected list, and every station in the journal is
    // then marked heard. This lets it serve after a removal or a replaced list as well as after a
    // load.
    rollCall_.reset(expected_);
    const QDate today = services_.clock.today();
    for (const JournalStation &station : journal_.net().stations) {
        const QString call = JournalNetHistory::callOf(station);
        rollCall_.stationHeard(call);
        stations_.recordHeard(call, today);
    }
}

void NetHistoryLive::onEntered(const CheckinOutcome &outcome)
{
    // Only Listed and Unknown outcomes count; an Unknown call is greeted and dated but not marked
    // on the roll call.
    if (outcome.kind != CheckinOutcome::Listed && outcome.kind != CheckinOutcome::Unknown)
        return;
    const QDate today = services_.clock.today();
    // Before the history has answered, every station would seem new.
    const QString greeting = loaded_ ? stations_.greeting(outcome.call, today, lapsedWeeks_) : QString();
    if (!greeting.isEmpty())
        desk_.addToStatus(greeting);
    // The call is dated only after its greeting has been chosen, so the greeting is judged on the
    // dates from before tonight.
    stations_.recordHeard(outcome.call, today);
    if (outcome.kind == CheckinOutcome::Listed)
        rollCall_.stationHeard(outcome.call);
}

void NetHistoryLive::showRollCall(bool shown)
{
    services_.settings.writeSetting(History, QStringLiteral("RollCall"), SettingValue::fromBool(shown));
    if (!shown) {
        if (window_)
            window_->close();
        return;
    }
    if (!window_) {
        window_ = new RollCallWindow(rollCall_, &mainWindow_);
        window_->setWindowFlag(Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        // A call picked in the roll call window goes to the desk's enterCall.
        connect(window_, &RollCallWindow::checkInRequested, &desk_, qOverload<const QString &>(&CheckinDesk::enterCall));
        connect(window_, &QObject::destroyed, this, [this] {
            // Closing the window deletes it; the entry is then unchecked, which through toggled
            // runs showRollCall(false) and stores the setting as off.
            if (!window_ && menu_.rollCall->isChecked())
                menu_.rollCall->setChecked(false);
        });
    }
    window_->show();
    window_->raise();
}
