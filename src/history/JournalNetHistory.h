#pragma once

#include "HistoryNet.h"

class JournalNet;
class JournalStation;

// The running net, as its journal holds it, in the history's terms.
namespace JournalNetHistory {

struct Details
{
    QString netControlCall;
    QString netControlName;
    QString netManagerCall;
    QString logFile;
    HistoryNet::Source source = HistoryNet::Source::Live;
    QList<FlagMeaning> clubFlags;
};

HistoryNet of(const JournalNet &net, const Details &details);

// The station's call; for a line of an opened log that names no member, its first word.
QString callOf(const JournalStation &station);

} // namespace JournalNetHistory
