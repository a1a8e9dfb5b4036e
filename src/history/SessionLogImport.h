#pragma once

#include "HistoryNet.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The members a log's calls are looked up in: call -> the member's name and QTH.
using MemberDirectory = QHash<QString, HistoryCheckin>;

// Turns an old session log into a net for the history: dated by its date line (the net
// taken to begin at midnight of that day, its end and check-in times not known), one
// check-in per station line in list order. A member's name and QTH come from the member
// file; for another call, the rest of its line is taken as the name.
class SessionLogImport
{
public:
    QString fileName;
    QByteArray sha256;
    std::optional<HistoryNet> net;
    QString refusal;   // why the bytes are no log; empty when read

    static SessionLogImport read(const QString &fileName, const QByteArray &bytes, const MemberDirectory &members);
};
