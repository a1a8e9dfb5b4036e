/*
 * Turns a session log's bytes into a HistoryNet or a refusal. The hash is taken first, so it is
 * set even for a refused log. The log is then parsed, its date line checked, and each station line
 * with a call becomes a check-in.
 */
#include "SessionLogImport.h"

#include "members/StationLineParts.h"
#include "sessions/SessionLogReader.h"

#include <QCryptographicHash>
#include <QDate>

SessionLogImport SessionLogImport::read(const QString &fileName, const QByteArray &bytes, const MemberDirectory &members)
{
    SessionLogImport result;
    result.fileName = fileName;
    result.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    const SessionLogReading reading = readSessionLog(bytes);
    if (!reading.ok()) {
        result.refusal = reading.error;
        return result;
    }
    // Month and day may have one or two digits; anything else on the line fails the parse.
    const QDate day = QDate::fromString(reading.log.date.trimmed(), QStringLiteral("M/d/yyyy"));
    if (!day.isValid()) {
        result.refusal = QStringLiteral("its date line \"%1\" is not a date").arg(reading.log.date.left(40));
        return result;
    }
    HistoryNet net;
    // The key joins the file name to the hex SHA-256 of the bytes, so the same name with different
    // contents gives a different key.
    net.key = QStringLiteral("log:%1:%2").arg(fileName, QString::fromLatin1(result.sha256.toHex()));
    net.startedAt = QDateTime(day, QTime(0, 0));
    net.logFile = fileName;
    net.source = HistoryNet::Source::Imported;
    for (const QString &line : reading.log.stations) {
        const StationLineParts parts = StationLineParts::of(line);
        if (parts.call.isEmpty())
            continue;
        HistoryCheckin checkin = members.value(parts.call);
        // A directory entry is kept only when it is marked a member; otherwise the call and the
        // rest of the line are used, with no QTH or time.
        if (!checkin.member)
            checkin = {parts.call, parts.rest, QString(), QDateTime(), false, {}, false};
        net.checkins.append(checkin);
    }
    result.net = net;
    return result;
}
