#pragma once

#include <QDate>
#include <QHash>
#include <QString>

// When each call was last heard, as the history had it when the net began, and kept up
// with tonight's check-ins: it tells which station to greet on the air as new or as back
// after a long silence, without asking the history again.
class StationHistory
{
public:
    // Calls are compared upper-cased; a null date counts as never heard.
    void setLastHeard(const QHash<QString, QDate> &lastHeard);
    void recordHeard(const QString &call, const QDate &today);

    // "FIRST CHECK-IN" for a call never heard, "BACK AFTER 12 WEEKS" for one last heard
    // more than `weeks` weeks before today (counted in whole weeks), else empty.
    QString greeting(const QString &call, const QDate &today, int weeks) const;

private:
    QHash<QString, QDate> lastHeard_;
};
