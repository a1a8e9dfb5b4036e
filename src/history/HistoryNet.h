#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One station of a net as the history keeps it; checkedInAt is null when not known (a
// net read back from an old log).
struct HistoryCheckin
{
    QString call;
    QString name;
    QString qth;
    QDateTime checkedInAt;
    bool member = false;
    bool operator==(const HistoryCheckin &) const = default;
};

// One net as the history keeps it. The key names the net for good: a net saved again
// (each Save, the end, a restore after a crash) replaces its earlier copy, never adds one.
struct HistoryNet
{
    enum class Source { Live, Imported, Restored };

    QString key;
    QDateTime startedAt;
    QDateTime endedAt;   // null while the net runs
    QString netControlCall;
    QString netControlName;
    QString netManagerCall;
    QString logFile;
    Source source = Source::Live;
    bool countedInMonth = false;
    QList<HistoryCheckin> checkins;   // in stations-list order
    QStringList unknownCalls;         // in UNKNOWN list order
    int powerE = 0;
    int powerC = 0;

    // A moment as the history writes it: ISO 8601 local time with its offset from UTC.
    static QString isoText(const QDateTime &moment, Qt::DateFormat format = Qt::ISODate)
    {
        if (!moment.isValid())
            return QString();
        return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(format);
    }
    // The key of a live net: the moment its journal began, to the millisecond.
    static QString liveKey(const QDateTime &startedAt) { return QStringLiteral("live:") + isoText(startedAt, Qt::ISODateWithMs); }
    static QString sourceText(Source source)
    {
        switch (source) {
        case Source::Imported:
            return QStringLiteral("imported");
        case Source::Restored:
            return QStringLiteral("restored");
        case Source::Live:
            break;
        }
        return QStringLiteral("live");
    }
    bool operator==(const HistoryNet &) const = default;
};
