/*
 * Checks an entry from another station field by field and returns the first fault as a short
 * message with the text escaped, or nothing. Every event's call, name, QTH and text first pass a
 * length bound and a printable check. The event's type then picks stricter checks: CALL-box rules
 * for check-ins, UNKNOWNs and DUPLICATEs, member-file widths and Windows-1252 for names and QTHs,
 * and each station of an opened log in turn.
 */
#include "SharedEntryCheck.h"

#include "platform/PrintableText.h"
#include "roster/CallSign.h"
#include "roster/MemberRecord.h"
#include "roster/Windows1252.h"

namespace {

constexpr int LongestCall = 10;      // a call with a portable designator: KH6/K5ABC
constexpr int LongestLine = 120;     // a stations-list line
constexpr int LongestText = 200;     // any other text an entry carries

QString named(const char *what, const QString &text)
{
    // At most 40 characters of the text are shown, escaped.
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(what), PrintableText::escaped(text, 40));
}

bool isCallCharacter(QChar c)
{
    // Only capitals, digits and slashes, so a lower-case letter refuses a call.
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'/';
}

// A call as the CALL box takes it: upper case, no space, the club's rules.
QString typedCallProblem(const QString &call)
{
    for (const QChar c : call) {
        if (!isCallCharacter(c))
            return named("a call", call);
    }
    // The characters are checked first, so isValidCall only sees text the CALL box could hold.
    return isValidCall(call) ? QString() : named("an invalid call", call);
}

// A call some other way in (a member's, a relay's, a traffic station's): its characters.
QString callProblem(const QString &call, bool mayBeEmpty)
{
    // An empty call passes only where the event may lack one.
    if (call.isEmpty())
        return mayBeEmpty ? QString() : QStringLiteral("no call");
    if (call.size() > LongestCall)
        return named("a call of many characters", call);
    for (const QChar c : call) {
        if (!isCallCharacter(c))
            return named("a call", call);
    }
    return {};
}

QString memberFieldProblem(const char *what, const QString &text, int width)
{
    if (text.size() > width)
        return QStringLiteral("%1 of %2 characters").arg(QLatin1String(what)).arg(text.size());
    // The text must come back unchanged from a round trip through Windows-1252, so a printable
    // character that encoding cannot hold is still refused.
    if (!PrintableText::isPrintable(text) || Windows1252::decode(Windows1252::encode(text)) != text)
        return named(what, text);
    return {};
}

QString textProblem(const char *what, const QString &text, int longest = LongestText)
{
    if (text.size() > longest)
        return QStringLiteral("%1 of %2 characters").arg(QLatin1String(what)).arg(text.size());
    if (!PrintableText::isPrintable(text))
        return named(what, text);
    return {};
}

// The problem listed first is the one reported, though every check runs before the choice.
QString firstOf(std::initializer_list<QString> problems)
{
    for (const QString &problem : problems) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString stationProblem(const JournalStation &station)
{
    return firstOf({callProblem(station.call, false), memberFieldProblem("a name", station.name, MemberRecord::NameWidth),
                    memberFieldProblem("a QTH", station.qth, MemberRecord::QthWidth),
                    textProblem("a line", station.line, LongestLine), textProblem("flags", station.flags.toText())});
}

} // namespace

QString SharedEntryCheck::problem(const JournalEvent &event)
{
    // Whatever the type: no field holds what no typed entry could.
    const QString any = firstOf({textProblem("a call", event.call), textProblem("a name", event.name),
                                 textProblem("a QTH", event.qth), textProblem("a text", event.text)});
    if (!any.isEmpty())
        return any;
    // Every text here is already printable and within 200 characters, so the checks below judge
    // only form and width.
    switch (event.type) {
    case JournalEvent::Checkin:
        return firstOf({typedCallProblem(event.call), memberFieldProblem("a name", event.name, MemberRecord::NameWidth),
                        memberFieldProblem("a QTH", event.qth, MemberRecord::QthWidth)});
    case JournalEvent::Unknown:
    case JournalEvent::Duplicate:
        return typedCallProblem(event.call);
    case JournalEvent::MemberChanged:
        return firstOf({callProblem(event.call, false), memberFieldProblem("a name", event.name, MemberRecord::NameWidth),
                        memberFieldProblem("a QTH", event.qth, MemberRecord::QthWidth)});
    case JournalEvent::FlagsSet:
        // Flags and traffic may concern no station, so an empty call is allowed.
        return callProblem(event.call, true);
    case JournalEvent::TrafficListed:
        return callProblem(event.call, true);
    case JournalEvent::OpenedLog:
        // Each station line of the opened log is checked in order, and the first fault ends the
        // check.
        for (const JournalStation &station : event.stations) {
            if (const QString problem = stationProblem(station); !problem.isEmpty())
                return problem;
        }
        return {};
    default:
        return {};
    }
}
