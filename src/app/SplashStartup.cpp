/*
 * Runs the start-up decisions against the Settings and Report sections of the store, all inside
 * one batch. The results go into the shared NetIdentity and the returned SplashOutcome. The
 * operator's answers arrive through the identity, which the dialog behind askOperator fills.
 */
#include "SplashStartup.h"

#include "NetIdentity.h"
#include "platform/SettingsStore.h"
#include "report/MonthlyTallies.h"

namespace {
const QString Settings = QStringLiteral("Settings");
const QString Report = QStringLiteral("Report");
const QString UserNameKey = QStringLiteral("User Name");
const QString UserCallKey = QStringLiteral("User Call");
}

SplashStartup::SplashStartup(SettingsStore &store, NetIdentity &identity)
    : store_(store), identity_(identity)
{
}

QString SplashStartup::setting(const QString &key) const
{
    return store_.readSetting(Settings, key);
}

SplashOutcome SplashStartup::run(const QString &todayDay, const AskOperator &askOperator, const NoNetControl &noNetControl)
{
    const SettingsStore::Batch batch(store_);
    SplashOutcome outcome;
    const QString storedName = setting(UserNameKey);
    // An empty stored name, whether missing or blank, marks a new operator.
    if (storedName.isEmpty())
        identifyNewOperator(askOperator, outcome);
    else
        identifyReturningOperator(storedName, askOperator, outcome);

    settleNetManager();
    // Neither path named a net control, so the main window is loaded now rather than at the
    // hand-over.
    if (identity_.netControlName.isEmpty()) {
        noNetControl();
        outcome.mainWindowLoadedEarly = true;
    }
    if (setting(QStringLiteral("NMFlag")).isEmpty())
        store_.removeSetting(Settings, QStringLiteral("NMFlag"));

    // Read back from the store, so after EDIT it holds the name the dialog saved.
    identity_.userName = setting(UserNameKey);
    // A day of 0 neither reminds nor re-arms in checkMonthlyReport.
    outcome.reportReminder = checkMonthlyReport(int(SettingValue::boundedNumber(todayDay, 1, 31, 0)));
    return outcome;
}

void SplashStartup::identifyReturningOperator(const QString &storedName, const AskOperator &askOperator, SplashOutcome &outcome)
{
    // The stored name is shown in capitals unless EDIT replaced it; in that case the new stored
    // name is shown as typed.
    outcome.shownName = storedName.toUpper();
    askOperator(storedName, setting(UserCallKey));
    outcome.netControlHeading = identity_.userIsNetControl;
    if (identity_.userInfoEdited) {
        outcome.shownName = setting(UserNameKey);
        identity_.userInfoEdited = false;
    }
    // The stored identity, not what was typed without EDIT, becomes the net control.
    if (identity_.userIsNetControl) {
        identity_.netControlName = setting(UserNameKey);
        identity_.netControlCall = setting(UserCallKey);
    }
}

void SplashStartup::identifyNewOperator(const AskOperator &askOperator, SplashOutcome &outcome)
{
    askOperator(QString(), QString());
    outcome.shownName = identity_.userName;
    // A new operator's answers are stored at once, whatever the dialog left in the identity.
    store_.writeSetting(Settings, UserNameKey, identity_.userName);
    store_.writeSetting(Settings, UserCallKey, identity_.userCall);
    if (identity_.userIsNetControl) {
        outcome.netControlHeading = true;
        identity_.netControlName = identity_.userName;
        identity_.netControlCall = identity_.userCall;
    }
}

void SplashStartup::settleNetManager()
{
    // Only a missing or empty NetMgr brings in the defaults, and then the call is replaced along
    // with it.
    if (setting(QStringLiteral("NetMgr")).isEmpty()) {
        store_.writeSetting(Settings, QStringLiteral("NetMgr"), defaultNetMgrName());
        store_.writeSetting(Settings, QStringLiteral("NetMgrCall"), defaultNetMgrCall());
    }
    identity_.netManagerName = setting(QStringLiteral("NetMgr"));
    identity_.netManagerCall = setting(QStringLiteral("NetMgrCall"));
}

bool SplashStartup::checkMonthlyReport(int day)
{
    // Only the net control keeps the report.
    if (identity_.netControlName != identity_.userName)
        return false;
    QString resetReport = store_.readSetting(Report, QStringLiteral("ResetReport"));
    if (resetReport.isEmpty()) {
        // A missing flag starts as reset, so a first run gives no reminder.
        resetReport = SettingValue::fromBool(true);
        store_.writeSetting(Report, QStringLiteral("ResetReport"), resetReport);
    }
    // A value the program never writes is neither reset nor pending: it asks nothing.
    if (!SettingValue::isTruth(resetReport))
        return false;
    const bool reset = SettingValue::toBool(resetReport);
    // Example: ResetReport false, day 3 and a month with 12 check-ins gives a reminder; day 9, or
    // a month with no check-ins, gives none.
    const bool reminder = !reset && day >= 1 && day <= 7
        && monthFigure(store_, QStringLiteral("Checkins")) > 0;
    // From the 8th on, the next month's first week reminds unless the report is reset.
    if (day == 8 && reset)
        store_.writeSetting(Report, QStringLiteral("ResetReport"), SettingValue::fromBool(false));
    return reminder;
}

int SplashStartup::pickRandom(int lower, int upper, double r)
{
    // Example: lower 1, upper 10 and r = 0.95 give int(10 * 0.95 + 1) = int(10.5) = 10.
    return int((upper - lower + 1) * r + lower);
}
