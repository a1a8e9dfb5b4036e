/*
 * Offers to bring back a net that ended abnormally and, if the answer is yes, loads it into the
 * window. offer asks only when the journal holds a pending restore. Yes takes the net from
 * acceptRestore and passes it to apply; No calls declineRestore and says where the journal was
 * kept. apply maps each journal line to a member record as it stands now, then hands the lines,
 * the order, the check-in marks, the unknown calls, the POWER tallies and the net control caption
 * to the window's parts.
 */
#include "JournalRestore.h"

#include "NetInfoPanel.h"
#include "journal/NetJournal.h"
#include "platform/Dialogs.h"
#include "platform/PrintableText.h"
#include "checkin/CheckinDesk.h"
#include "roster/CheckinSession.h"
#include "checkin/StationsPanel.h"

#include <QDir>
#include <QHash>

namespace {

QString timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("d MMMM yyyy HH:mm:ss"));
}

// The member a restored line stands for: its own record while that still holds its
// call, else the member who has the call now, else none. A line that named no member
// names none again, so that entering its call does what it did before.
int memberOf(const Roster &roster, const JournalStation &station)
{
    // 0 is what apply treats as no member: such a line has 0 in the order list and gets no mark.
    if (!station.isMember())
        return 0;
    // Example: a line with record 12 keeps 12 while slot 12 still holds the line's call. If slot
    // 12 now holds another call, the line's call is looked up across the roster instead.
    if (roster.isSlot(station.record) && roster.slot(station.record).call == station.call)
        return station.record;
    return roster.findCall(station.call);
}

} // namespace

QString JournalRestore::question(const JournalReading &reading)
{
    const JournalNet &net = reading.net;
    QString text = QStringLiteral("The last net did not end in order: the program was stopped, or the computer lost "
                                  "its power, before the net was saved or ended.\n\n");
    text += QStringLiteral("Net started: %1\n").arg(timeText(net.startedAt));
    text += QStringLiteral("Last check-in: %1\n")
                .arg(net.lastCheckinAt.isValid() ? timeText(net.lastCheckinAt) : QStringLiteral("none"));
    text += QStringLiteral("Stations: %1\n").arg(net.checkinsFigure());
    if (net.sharing.isShared()) {
        // The net name comes from the journal, so it is escaped and limited to 64.
        text += QStringLiteral("Shared as: \"%1\"").arg(PrintableText::escaped(net.sharing.netName, 64));
        if (!net.sharing.unconfirmed.isEmpty())
            text += QStringLiteral(" (%1 of this station's entries not yet on the server)").arg(net.sharing.unconfirmed.size());
        text += u'\n';
    }
    if (!reading.dropped.isEmpty()) {
        text += QStringLiteral("\nSome of its journal was damaged and is left out:\n");
        // Each left-out entry of the journal gets a line of its own.
        text += reading.dropped.join(u'\n') + u'\n';
    }
    text += QStringLiteral("\nRestore that net? No starts a new net and keeps the last one's journal aside.");
    return text;
}

bool JournalRestore::offer(NetJournal &journal, Dialogs &dialogs, Window window)
{
    if (!journal.hasPendingRestore())
        return false;
    const Dialogs::Button answer = dialogs.message(window.dialogParent, title(), question(journal.startupReading()),
                                                   Dialogs::Buttons::YesNo, Dialogs::Icon::Question,
                                                   Dialogs::Button::Yes);
    if (answer == Dialogs::Button::Yes) {
        apply(journal.acceptRestore(), window);
        return true;
    }
    // A failure to set it aside is told as the loss of protection.
    const QString kept = journal.declineRestore();
    // An empty path from declineRestore means nothing was kept aside, and then no second box is
    // shown.
    if (!kept.isEmpty())
        dialogs.message(window.dialogParent, title(),
                        QStringLiteral("The last net's journal was kept as\n%1").arg(QDir::toNativeSeparators(kept)),
                        Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::Button::Ok);
    return false;
}

void JournalRestore::apply(const JournalNet &net, Window window)
{
    const Roster &roster = window.session.roster();
    QStringList lines;
    QList<int> order;
    QHash<int, int> members;   // journal record -> record in the member file now
    for (const JournalStation &station : net.stations) {
        const int h = memberOf(roster, station);
        lines.append(station.line);
        order.append(h);
        // Only the first line of a record fills the map; later lines of the same record do not
        // replace its lookup.
        if (station.isMember() && !members.contains(station.record))
            members.insert(station.record, h);
    }
    QList<int> marked;
    for (int record : net.checkedInRecords()) {
        // A checked-in record whose lookup gives 0, or that is missing from the map, is left
        // unmarked.
        if (const int h = members.value(record))
            marked.append(h);
    }
    // order holds one entry per line in journal order, with 0 for each line that names no member.
    window.session.restoreCheckins(order, marked);
    window.stations.replaceLines(lines);
    window.desk.restoreUnknowns(net.unknownCalls);
    window.netInfo.setPowerTallies(net.powerE, net.powerC);
    // A shared net's control may be another station's.
    const bool own = net.netControlCaption.isEmpty() || net.netControlCaption == window.netInfo.ownNetControl();
    // ALT NET CONTROL always shows the alternate caption. Any other non-empty heading shows it
    // only when the caption is another station's. An empty heading leaves the net control as it
    // was. Example: the heading "NET CONTROL" with a caption that differs from ownNetControl shows
    // the alternate form.
    if (net.netControlHeading == QLatin1String("ALT NET CONTROL") || (!net.netControlHeading.isEmpty() && !own))
        window.netInfo.showAlternateNetControl(net.netControlCaption);
    else if (!net.netControlHeading.isEmpty())
        window.netInfo.showOwnNetControl();
}
