#include "SessionLogImport.h"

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
    const QDate day = QDate::fromString(reading.log.date.trimmed(), QStringLiteral("M/d/yyyy"));
    if (!day.isValid()) {
        result.refusal = QStringLiteral("its date line \"%1\" is not a date").arg(reading.log.date.left(40));
        return result;
    }
    HistoryNet net;
    net.key = QStringLiteral("log:%1:%2").arg(fileName, QString::fromLatin1(result.sha256.toHex()));
    net.startedAt = QDateTime(day, QTime(0, 0));
    net.logFile = fileName;
    net.source = HistoryNet::Source::Imported;
    for (const QString &line : reading.log.stations) {
        const QString text = line.trimmed();
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        const QString call = space < 0 ? text : text.left(space);
        if (call.isEmpty())
            continue;
        HistoryCheckin checkin = members.value(call);
        if (checkin.member) {
            checkin.call = call;
        } else {
            checkin = {call, space < 0 ? QString() : text.mid(space + 1).trimmed(), QString(), QDateTime(), false};
        }
        net.checkins.append(checkin);
    }
    result.net = net;
    return result;
}
