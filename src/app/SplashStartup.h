#pragma once

#include <QString>

#include <functional>

class NetIdentity;
class SettingsStore;

// What the start-up window shows once its decisions are made.
class SplashOutcome
{
public:
    QString shownName;               // the operator's name under the greeting
    bool netControlHeading = false;  // "TODAY'S NET CONTROL IS"
    bool mainWindowLoadedEarly = false;
    bool reportReminder = false;     // "RESET NET REPORT" is due
};

// The start-up window's decisions, in their order: who operates and whether that operator
// is today's net control, the net manager on record, the clean-up of an old key, the
// reminder of an unreset monthly report and the monthly re-arm of that reminder. It reads
// and writes the store (in one write of the file, when the decisions are made) and fills
// the identity; asking the operator and loading the main window are the caller's, through
// the two functions it is given.
class SplashStartup
{
public:
    // Shows the user information dialog with these name and call (empty for a new
    // operator) and returns once it has closed.
    using AskOperator = std::function<void(const QString &name, const QString &call)>;
    // There is no net control: the main window loads now and shows "NONE".
    using NoNetControl = std::function<void()>;

    SplashStartup(SettingsStore &store, NetIdentity &identity);

    SplashOutcome run(const QString &todayDay, const AskOperator &askOperator, const NoNetControl &noNetControl);

    // A whole number from lower to upper inclusive, for r drawn from [0, 1).
    static int pickRandom(int lower, int upper, double r);

    static QString defaultNetMgrName() { return QStringLiteral("WENDO"); }
    static QString defaultNetMgrCall() { return QStringLiteral("QX5QQ"); }

private:
    void identifyReturningOperator(const QString &storedName, const AskOperator &askOperator, SplashOutcome &outcome);
    void identifyNewOperator(const AskOperator &askOperator, SplashOutcome &outcome);
    void settleNetManager();
    bool checkMonthlyReport(int day);
    QString setting(const QString &key) const;

    SettingsStore &store_;
    NetIdentity &identity_;
};
