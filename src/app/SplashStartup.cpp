#include "SplashStartup.h"

#include "NetIdentity.h"
#include "platform/SettingsStore.h"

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
    return store_.ReadSetting(Settings, key);
}

SplashOutcome SplashStartup::run(const QString &todayDay, const AskOperator &askOperator, const NoNetControl &noNetControl)
{
    SplashOutcome outcome;
    const QString storedName = setting(UserNameKey);
    if (storedName.isEmpty())
        identifyNewOperator(askOperator, outcome);
    else
        identifyReturningOperator(storedName, askOperator, outcome);

    settleNetManager();
    if (identity_.NetCtlName.isEmpty()) {
        noNetControl();
        outcome.mainWindowLoadedEarly = true;
    }
    if (setting(QStringLiteral("NMFlag")).isEmpty())
        store_.RemoveSetting(Settings, QStringLiteral("NMFlag"));

    identity_.UserName = setting(UserNameKey);
    outcome.reportReminder = checkMonthlyReport(int(SettingValue::leadingNumber(todayDay)));
    return outcome;
}

void SplashStartup::identifyReturningOperator(const QString &storedName, const AskOperator &askOperator, SplashOutcome &outcome)
{
    outcome.shownName = storedName.toUpper();
    askOperator(storedName, setting(UserCallKey));
    outcome.netControlHeading = identity_.UserIsNetCtl;
    if (identity_.UserInfoEdited) {
        outcome.shownName = setting(UserNameKey);
        identity_.UserInfoEdited = false;
    }
    // The stored identity, not what was typed without EDIT, becomes the net control.
    if (identity_.UserIsNetCtl) {
        identity_.NetCtlName = setting(UserNameKey);
        identity_.NetCtlCall = setting(UserCallKey);
    }
}

void SplashStartup::identifyNewOperator(const AskOperator &askOperator, SplashOutcome &outcome)
{
    askOperator(QString(), QString());
    outcome.shownName = identity_.UserName;
    store_.WriteSetting(Settings, UserNameKey, identity_.UserName);
    store_.WriteSetting(Settings, UserCallKey, identity_.UserCall);
    if (identity_.UserIsNetCtl) {
        outcome.netControlHeading = true;
        identity_.NetCtlName = identity_.UserName;
        identity_.NetCtlCall = identity_.UserCall;
    }
}

void SplashStartup::settleNetManager()
{
    if (setting(QStringLiteral("NetMgr")).isEmpty()) {
        store_.WriteSetting(Settings, QStringLiteral("NetMgr"), defaultNetMgrName());
        store_.WriteSetting(Settings, QStringLiteral("NetMgrCall"), defaultNetMgrCall());
    }
    identity_.NetMgrName = setting(QStringLiteral("NetMgr"));
    identity_.NetMgrCall = setting(QStringLiteral("NetMgrCall"));
}

bool SplashStartup::checkMonthlyReport(int day)
{
    // Only the net control keeps the report.
    if (identity_.NetCtlName != identity_.UserName)
        return false;
    QString resetReport = store_.ReadSetting(Report, QStringLiteral("ResetReport"));
    if (resetReport.isEmpty()) {
        resetReport = SettingValue::fromBool(true);
        store_.WriteSetting(Report, QStringLiteral("ResetReport"), resetReport);
    }
    // A value the program never writes is neither reset nor pending: it asks nothing.
    if (!SettingValue::isTruth(resetReport))
        return false;
    const bool reset = SettingValue::toBool(resetReport);
    const bool reminder = !reset && day >= 1 && day <= 7
        && SettingValue::leadingNumber(store_.ReadSetting(Report, QStringLiteral("Checkins"))) > 0;
    // From the 8th on, the next month's first week reminds unless the report is reset.
    if (day == 8 && reset)
        store_.WriteSetting(Report, QStringLiteral("ResetReport"), SettingValue::fromBool(false));
    return reminder;
}

int SplashStartup::PickRandom(int lower, int upper, double r)
{
    return int((upper - lower + 1) * r + lower);
}
