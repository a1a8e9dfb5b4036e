#include "SharedNetSession.h"

#include "SharedNetOpening.h"

#include <QUuid>

SharedNetSession::SharedNetSession(QString station, SharedNetReducer::RecordLookup recordOf)
    : station_(std::move(station)),
      idPrefix_(QUuid::createUuid().toString(QUuid::WithoutBraces) + u'-'),
      recordOf_(std::move(recordOf))
{
}

SharedEvent SharedNetSession::wrap(const QString &kind, const QString &subject, const QByteArray &body)
{
    SharedEvent event;
    event.eventId = idPrefix_ + QString::number(++counter_);
    event.station = station_;
    event.kind = kind;
    event.subject = subject.left(SharedEvent::MaxTextSize);
    event.body = body;
    pending_.append(event);
    return event;
}

QList<SharedEvent> SharedNetSession::open(const JournalNet &net, const QDateTime &now, Update *update)
{
    QList<SharedEvent> opening;
    JournalNet built;
    for (const JournalEvent &event : SharedNetOpening::eventsOf(net, now)) {
        const QString subject = SharedNetReducer::subjectOf(event, built);
        if (!built.apply(event).isEmpty())
            continue;
        opening.append(wrap(SharedEvent::netKind(), subject, event.encode()));
    }
    *update = follow(reduce());
    return opening;
}

std::optional<SharedEvent> SharedNetSession::local(const JournalEvent &event)
{
    if (event.type == JournalEvent::Start || event.type == JournalEvent::LogSaved || event.type == JournalEvent::Closed)
        return std::nullopt;
    const QString subject = SharedNetReducer::subjectOf(event, mirror_);
    const JournalEvent shared = SharedNetReducer::sharedForm(event, mirror_);
    // Before the server's net first came in (a moment after joining) the station still
    // shows a net of its own: the entry is sent all the same, and the net the server
    // gives back, with this entry after it, takes that net's place.
    if (mirror_.apply(event).isEmpty())
        shown_.append(event);
    return wrap(SharedEvent::netKind(), subject, shared.encode());
}

SharedEvent SharedNetSession::localMember(const MemberSyncChange &change)
{
    return wrap(SharedEvent::memberKind(), change.after.call.isEmpty() ? change.before.call : change.after.call,
                change.encode());
}

SharedNetReducer SharedNetSession::reduce() const
{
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
        if (seen_.contains(event.eventId))
            continue;
        seen_.insert(event.eventId);
        if (isOwn(event))
            pending_.removeIf([&](const SharedEvent &p) { return p.eventId == event.eventId; });
        if (event.kind == SharedEvent::memberKind())
            members.append(event);
        else
            confirmed_.append(event);
    }
    return members;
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

SharedNetSession::Update SharedNetSession::follow(const SharedNetReducer &reduced)
{
    Update update;
    for (const QString &problem : reduced.problems()) {
        if (!told_.contains(problem)) {
            told_.insert(problem);
            update.problems.append(problem);
        }
    }
    update.net = reduced.net();
    const QList<JournalEvent> &view = reduced.events();
    if (view == shown_)
        return update;
    update.changed = true;
    // Until it shows the shared net, the station shows a net of its own: it is replaced.
    const bool follows = !shown_.isEmpty() && view.size() > shown_.size() && std::equal(shown_.begin(), shown_.end(), view.begin());
    update.replace = !follows;
    update.events = follows ? view.mid(shown_.size()) : view;
    shown_ = view;
    mirror_ = reduced.net();
    return update;
}
