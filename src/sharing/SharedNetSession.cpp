/*
 * Keeps one station's part of a shared net: events it sent that the server has not yet confirmed
 * (pending_), the server's events in order (confirmed_), and the net it shows. Every outgoing
 * event gets an id made of this session's uuid prefix and a rising counter; resume adopts earlier
 * prefixes, so unconfirmed events from before a crash count as this station's. The shown net is
 * rebuilt by a SharedNetReducer over confirmed then pending events. follow compares that result
 * with what was last shown and gives either the new events or a full replacement, while local
 * updates mirror_ and shown_ at once so an entry shows before the server answers.
 */
#include "SharedNetSession.h"

#include "SharedEntryCheck.h"
#include "SharedNetOpening.h"

#include <QUuid>

#include <algorithm>

namespace {

// An id is its station's prefix and a number: "<uuid>-<n>".
QString prefixOf(const QString &eventId)
{
    // Keeps everything up to and including the last '-': "abc-12" gives "abc-", and an id without
    // a dash gives an empty prefix.
    return eventId.left(eventId.lastIndexOf(u'-') + 1);
}

} // namespace

SharedNetSession::SharedNetSession(QString station, SharedNetReducer::RecordLookup recordOf)
    : station_(std::move(station)),
      idPrefix_(QUuid::createUuid().toString(QUuid::WithoutBraces) + u'-'),
      ownPrefixes_({idPrefix_}),
      recordOf_(std::move(recordOf))
{
}

bool SharedNetSession::isOwn(const SharedEvent &event) const
{
    return ownPrefixes_.contains(prefixOf(event.eventId));
}

SharedEvent SharedNetSession::wrap(const QString &kind, const QString &subject, const QByteArray &body)
{
    SharedEvent event;
    // The counter rises with every wrap, refused events included, so ids within a session are
    // never reused.
    event.eventId = idPrefix_ + QString::number(++counter_);
    event.station = station_;
    event.kind = kind;
    // Only the subject is cut to MaxTextSize; the body goes whole.
    event.subject = subject.left(SharedEvent::MaxTextSize);
    event.body = body;
    return event;
}

void SharedNetSession::addPending(const SharedEvent &event)
{
    pending_.append(event);
    // pendingIds_ follows pending_ so take and resume can test an id without searching the list.
    pendingIds_.insert(event.eventId);
}

QList<SharedEvent> SharedNetSession::open(const JournalNet &net, const QDateTime &now, Update *update)
{
    QList<SharedEvent> opening;
    JournalNet built;
    for (const JournalEvent &event : SharedNetOpening::eventsOf(net, now)) {
        // The subject is taken against `built` before the event is applied, since it describes the
        // net the event found.
        const QString subject = SharedNetReducer::subjectOf(event, built);
        // An event the net refuses is not sent, so the opening holds only events that apply in
        // order.
        if (!built.apply(event).isEmpty())
            continue;
        opening.append(wrap(SharedEvent::netKind(), subject, event.encode()));
        addPending(opening.last());
    }
    *update = follow(reduce());
    return opening;
}

QList<SharedEvent> SharedNetSession::bringIn(const QList<JournalEvent> &entries)
{
    QList<SharedEvent> sent;
    JournalNet built;
    JournalEvent start;
    start.type = JournalEvent::Start;
    start.time = QDateTime::fromMSecsSinceEpoch(0);   // only so the entries can follow a start
    // This Start is applied only to `built`; it is never sent.
    built.apply(start);
    for (const JournalEvent &event : entries) {
        const QString subject = SharedNetReducer::subjectOf(event, built);
        const JournalEvent shared = SharedNetReducer::sharedForm(event, built);
        if (!built.apply(event).isEmpty())
            continue;
        SharedEvent wrapped = wrap(SharedEvent::netKind(), subject, shared.encode());
        // An event that cannot be sent is dropped, never made pending.
        if (!wrapped.sendingProblem().isEmpty())
            continue;
        addPending(wrapped);
        sent.append(wrapped);
    }
    return sent;
}

void SharedNetSession::resume(const QList<SharedEvent> &unconfirmed)
{
    for (const SharedEvent &event : unconfirmed) {
        // Ids already pending or already received are skipped, so resuming twice sends nothing
        // twice.
        if (pendingIds_.contains(event.eventId) || seen_.contains(event.eventId))
            continue;
        // The earlier session's prefix counts as own from now on, for isOwn.
        ownPrefixes_.insert(prefixOf(event.eventId));
        addPending(event);
    }
}

std::optional<SharedEvent> SharedNetSession::local(const JournalEvent &event, QString *refused)
{
    // Starts, saves, closings and sharing events stay with this station, as every reducer would
    // leave them out anyway.
    if (event.type == JournalEvent::Start || event.type == JournalEvent::LogSaved || event.type == JournalEvent::Closed
        || event.isSharing())
        return std::nullopt;
    const QString subject = SharedNetReducer::subjectOf(event, mirror_);
    const JournalEvent shared = SharedNetReducer::sharedForm(event, mirror_);
    SharedEvent wrapped = wrap(SharedEvent::netKind(), subject, shared.encode());
    // What every station would leave out is said here, where it was entered.
    QString problem = wrapped.sendingProblem();
    if (problem.isEmpty())
        problem = SharedEntryCheck::problem(shared);
    // A refused entry is neither pending nor shown; only `refused` says why.
    if (!problem.isEmpty()) {
        if (refused)
            *refused = problem;
        return std::nullopt;
    }
    addPending(wrapped);
    // Before the server's net first came in (a moment after joining) the station still
    // shows a net of its own: the entry is sent all the same, and the net the server
    // gives back, with this entry after it, takes that net's place.
    const qsizetype linesBefore = mirror_.stations.size();
    // Only an entry the mirror accepts joins shown_, so a later follow sees the server's view as
    // continuing it instead of replacing it.
    if (mirror_.apply(event).isEmpty()) {
        shown_.append(event);
        followPendingLines(event, linesBefore);
    }
    return wrapped;
}

SharedEvent SharedNetSession::localMember(const MemberSyncChange &change)
{
    // The subject is the member's call after the change, or before it when the change leaves no
    // call.
    SharedEvent event = wrap(SharedEvent::memberKind(), change.after.call.isEmpty() ? change.before.call : change.after.call,
                             change.encode());
    addPending(event);
    return event;
}

// Kept as each entry is made, without building the net again: the check-in key waits for nothing.
void SharedNetSession::followPendingLines(const JournalEvent &event, qsizetype linesBefore)
{
    const int lines = int(mirror_.stations.size());
    if (event.type == JournalEvent::OpenedLog) {
        pendingLines_.clear();
        for (int line = 1; line <= lines; ++line)
            pendingLines_.append(line);
    } else if (event.type == JournalEvent::Removal) {
        pendingLines_.removeAll(event.number);
        for (int &line : pendingLines_) {
            if (line > event.number)
                --line;
        }
    } else if (lines > linesBefore) {
        pendingLines_.append(lines);
    } else if (event.type == JournalEvent::FlagsSet && !pendingLines_.contains(event.number)) {
        pendingLines_.append(event.number);
    }
}

SharedNetReducer SharedNetSession::reduce() const
{
    // Confirmed events go first and pending ones after, where the server will put them once it
    // takes them.
    SharedNetReducer reducer(recordOf_);
    for (const SharedEvent &event : confirmed_)
        reducer.add(event);
    for (const SharedEvent &event : pending_)
        reducer.add(event);
    return reducer;
}

QList<SharedEvent> SharedNetSession::take(const QList<SharedEvent> &events)
{
    QList<SharedEvent> members;
    for (const SharedEvent &event : events) {
        // seen_ makes each server event count once, however often it arrives.
        if (seen_.contains(event.eventId))
            continue;
        seen_.insert(event.eventId);
        // One of this station's own came back: it stops being pending and its id waits for
        // takeConfirmed.
        if (pendingIds_.remove(event.eventId)) {
            pending_.removeIf([&](const SharedEvent &p) { return p.eventId == event.eventId; });
            confirmedOwn_.append(event.eventId);
        }
        // Member changes go back to the caller and never into the reducer.
        if (event.kind == SharedEvent::memberKind())
            members.append(event);
        else
            confirmed_.append(event);
    }
    return members;
}

QStringList SharedNetSession::takeConfirmed()
{
    // Each confirmed id is handed out once; the list is empty afterwards.
    return std::exchange(confirmedOwn_, {});
}

SharedNetSession::Update SharedNetSession::update()
{
    return follow(reduce());
}

SharedNetSession::Update SharedNetSession::receive(const QList<SharedEvent> &events)
{
    QList<SharedEvent> members = take(events);
    Update result = update();
    result.memberChanges = members;
    return result;
}

// A line is this station's and unconfirmed when the server's events alone do not hold it
// as it is shown: read in order, every confirmed line is found again, and what is left
// (a check-in, flags changed) waits for the server.
QList<int> SharedNetSession::findPendingLines(const JournalNet &shown) const
{
    QList<int> lines;
    // With nothing pending, no line can be waiting.
    if (pending_.isEmpty())
        return lines;
    SharedNetReducer confirmedOnly(recordOf_);
    for (const SharedEvent &event : confirmed_)
        confirmedOnly.add(event);
    const QList<JournalStation> &known = confirmedOnly.net().stations;
    qsizetype next = 0;
    for (qsizetype i = 0; i < shown.stations.size(); ++i) {
        const JournalStation &line = shown.stations.at(i);
        const auto found = std::find_if(known.begin() + next, known.end(), [&](const JournalStation &k) {
            return k.call == line.call && k.checkedInAt == line.checkedInAt;
        });
        if (found == known.end()) {
            lines.append(int(i) + 1);
            continue;
        }
        next = found - known.begin() + 1;
        if (found->flags != line.flags)
            lines.append(int(i) + 1);
    }
    return lines;
}

SharedNetSession::Update SharedNetSession::follow(const SharedNetReducer &reduced)
{
    Update update;
    for (const QString &problem : reduced.problems()) {
        // Each problem is told once for the session's whole life, however often the net is
        // rebuilt.
        if (!told_.contains(problem)) {
            told_.insert(problem);
            update.problems.append(problem);
        }
    }
    update.net = reduced.net();
    // Pending lines are worked out afresh from the net just built, replacing those kept by
    // followPendingLines.
    pendingLines_ = findPendingLines(update.net);
    const QList<JournalEvent> &view = reduced.events();
    // Nothing new to show: changed stays false, but the net and any new problems still go.
    if (view == shown_)
        return update;
    update.changed = true;
    // Until it shows the shared net, the station shows a net of its own: it is replaced.
    const bool follows = !shown_.isEmpty() && view.size() > shown_.size() && std::equal(shown_.begin(), shown_.end(), view.begin());
    update.replace = !follows;
    update.events = follows ? view.mid(shown_.size()) : view;
    shown_ = view;
    // The mirror becomes the server's net, dropping anything local only the rebuild did not hold.
    mirror_ = reduced.net();
    return update;
}
