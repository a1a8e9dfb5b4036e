/*
 * Builds the .adi bytes as text. header() writes free text, the header fields and <EOH>; toBytes
 * then adds one record() line per check-in that has a call and is not the station's own. field()
 * is the only place data becomes a specifier, so every value passes through AdifText::ascii and
 * empty values vanish. append() joins the non-empty specifiers with single spaces. The
 * user-defined names used in records are the ones the header declares as USERDEF fields.
 */
#include "AdifWriter.h"

#include "rig/BandPlan.h"
#include "AdifMode.h"
#include "AdifText.h"
#include "FlagWords.h"

#include <array>

namespace AdifWriter {

namespace {

// ADIF line end, written after each header field and each record.
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

struct UserField
{
    const char *name;
    const char *type;
};

// Declared in every header, so the numbering never changes between files.
constexpr std::array<UserField, 4> userFields{{
    {"NET_FLAGS", "S"},
    {"NET_RELAY", "S"},
    {"NET_LATE", "B"},
    {"NET_TRAFFIC", "N"},
}};

// One data specifier and its data; nothing for empty data, as ADIF reads an absent
// field and an empty one alike.
QByteArray field(const char *name, const QString &value, const char *type = nullptr)
{
    // After ascii() the text is pure ASCII, so its Latin-1 bytes count one per character and the
    // written length is the byte length. field("CALL", "W1AW") gives "<CALL:4>W1AW".
    const QByteArray data = AdifText::ascii(value).toLatin1();
    if (data.isEmpty())
        return {};
    QByteArray specifier = QByteArray("<") + name + ':' + QByteArray::number(data.size());
    if (type)
        specifier += QByteArray(":") + type;
    return specifier + '>' + data;
}

void append(QByteArray &line, const QByteArray &item)
{
    if (item.isEmpty())
        return;
    if (!line.isEmpty())
        line += ' ';
    line += item;
}

QString frequencyText(qint64 hz)
{
    // Megahertz with six decimals: 7185000 Hz gives "7.185000" and 146520000 gives "146.520000".
    // record() calls this only for a positive frequency.
    return QStringLiteral("%1.%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

QByteArray header(const HistoryNet &net, const AdifStation &station, const QDateTime &created)
{
    // Free text first: whatever does not start with '<' is a header. Its own '<' would
    // end it early, so it has none.
    QString intro = QStringLiteral("Kestrelo Net log of a net");
    if (net.startedAt.isValid())
        intro += net.startedAt.toUTC().toString(QStringLiteral("' of' yyyy-MM-dd HH:mm 'UTC'"));
    if (!station.stationCall.isEmpty())
        intro += QStringLiteral(", net control ") + station.stationCall;
    // The intro is never empty, so the file never begins with '<' and AdifReader takes everything
    // before the first specifier as header text.
    QByteArray out = AdifText::ascii(intro).toLatin1().replace('<', '(').replace('>', ')') + LineEnd;
    out += field("ADIF_VER", QStringLiteral("3.1.0")) + LineEnd;
    out += field("PROGRAMID", station.programName) + LineEnd;
    if (!station.programVersion.isEmpty())
        out += field("PROGRAMVERSION", station.programVersion) + LineEnd;
    out += field("CREATED_TIMESTAMP", created.toUTC().toString(QStringLiteral("yyyyMMdd HHmmss"))) + LineEnd;
    for (size_t i = 0; i < userFields.size(); ++i) {
        // USERDEF1 to USERDEF4 follow the array's order; the third gives "<USERDEF3:8:B>NET_LATE".
        const QByteArray name = "USERDEF" + QByteArray::number(qsizetype(i + 1));
        out += field(name.constData(), QString::fromLatin1(userFields[i].name), userFields[i].type) + LineEnd;
    }
    return out + "<EOH>" + LineEnd;
}

int messagesListedBy(const HistoryNet &net, const QString &call)
{
    // Adds up every listing by this call, passed or not, matching calls without regard to case.
    // Listings of 2 and 1 give 3.
    int messages = 0;
    for (const TrafficListing &listing : net.traffic) {
        if (listing.station.compare(call, Qt::CaseInsensitive) == 0)
            messages += listing.count;
    }
    return messages;
}

QByteArray record(const HistoryNet &net, const AdifStation &station, const HistoryCheckin &checkin)
{
    // Uses the check-in's time, else the net's start. If both are invalid, QSO_DATE and TIME_ON
    // are left out.
    const QDateTime at = (checkin.checkedInAt.isValid() ? checkin.checkedInAt : net.startedAt).toUTC();
    const AdifMode mode = AdifMode::of(net.mode);
    QStringList comment = FlagWords::of(checkin.flags, net.clubFlags);
    if (checkin.late)
        comment << QStringLiteral("late check-in");
    const int messages = messagesListedBy(net, checkin.call);

    QByteArray line;
    append(line, field("CALL", checkin.call));
    if (at.isValid()) {
        append(line, field("QSO_DATE", at.toString(QStringLiteral("yyyyMMdd"))));
        append(line, field("TIME_ON", at.toString(QStringLiteral("HHmmss"))));
    }
    // A frequency of zero or less counts as unknown, so neither BAND nor FREQ is written.
    if (net.frequencyHz > 0) {
        append(line, field("BAND", BandPlan::bandOf(net.frequencyHz)));
        append(line, field("FREQ", frequencyText(net.frequencyHz)));
    }
    append(line, field("MODE", mode.mode));
    append(line, field("SUBMODE", mode.submode));
    append(line, field("STATION_CALLSIGN", station.stationCall));
    append(line, field("OPERATOR", station.operatorCall));
    append(line, field("NAME", checkin.name));
    append(line, field("QTH", checkin.qth));
    append(line, field("COMMENT", comment.join(QStringLiteral(", "))));
    // These names match the USERDEF declarations in the header, so a program reading the file can
    // find them by name.
    append(line, field("NET_FLAGS", checkin.flags.codes()));
    append(line, field("NET_RELAY", checkin.flags.relayCall()));
    append(line, field("NET_LATE", checkin.late ? QStringLiteral("Y") : QString()));
    append(line, field("NET_TRAFFIC", messages > 0 ? QString::number(messages) : QString()));
    // CALL is always present here, because toBytes skips calls whose ASCII form is empty, so the
    // space before <EOR> always follows a field.
    return line + " <EOR>" + LineEnd;
}

} // namespace

QByteArray toBytes(const HistoryNet &net, const AdifStation &station, const QDateTime &created)
{
    QByteArray out = header(net, station, created);
    // Calls are compared in their ASCII forms, the forms the file holds. An empty station call
    // matches no check-in, since empty calls are skipped before the comparison.
    const QString ownCall = AdifText::ascii(station.stationCall);
    for (const HistoryCheckin &checkin : net.checkins) {
        // A record without a call is no contact, and one with the station's own call neither.
        const QString call = AdifText::ascii(checkin.call);
        if (call.isEmpty() || call.compare(ownCall, Qt::CaseInsensitive) == 0)
            continue;
        out += record(net, station, checkin);
    }
    return out;
}

} // namespace AdifWriter
