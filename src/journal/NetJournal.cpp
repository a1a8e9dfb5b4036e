#include "NetJournal.h"

#include "JournalFormat.h"
#include "JournalWriter.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <optional>
#include <unistd.h>

namespace {

constexpr int CloseWaitMs = 2000;

// Empty when the file cannot be opened, which the caller tells from an empty file.
std::optional<QByteArray> readJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(JournalFormat::MaxJournalSize);
}

// A check-in and a member change carry the same fields: the record and what it holds.
JournalEvent memberEvent(JournalEvent::Type type, int record, const QString &call, const QString &name,
                         const QString &qth)
{
    JournalEvent event;
    event.type = type;
    event.number = record;
    event.call = call;
    event.name = name;
    event.qth = qth;
    return event;
}

} // namespace

NetJournal::NetJournal(QString folder, const Clock &clock, QObject *parent)
    : QObject(parent), folder_(std::move(folder)), clock_(clock)
{
}

NetJournal::~NetJournal() = default;

QString NetJournal::path() const
{
    return QDir(folder_).filePath(fileName());
}

QString NetJournal::asideName(const QString &folder, const QString &prefix, const QDateTime &time)
{
    const QString stem = prefix + time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral(".journal");
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = stem + QStringLiteral("-%1.journal").arg(n);
    return QDir(folder).filePath(name);
}

void NetJournal::begin()
{
    if (state_ != State::NotBegun)
        return;
    const QDateTime now = clock_.now();
    held_ = JournalFormat::header();
    JournalEvent start;
    start.type = JournalEvent::Start;
    start.time = now;
    net_.apply(start);
    held_ += JournalFormat::frame(start.encode());

    if (!QDir().mkpath(folder_)) {
        state_ = State::Off;
        reportFailure(QStringLiteral("Cannot create the journal folder %1").arg(folder_));
        return;
    }
    readLastJournal();
    if (startup_.offersRestore()) {
        state_ = State::Pending;
        return;
    }
    // A file this program cannot read may be the operator's, or a later version's
    // journal: it is kept beside the new one, never written over.
    if (startup_.kind == JournalReading::Kind::NotJournal || startup_.kind == JournalReading::Kind::LaterVersion) {
        if (setAside(QStringLiteral("unreadable-"), now).isEmpty()) {
            state_ = State::Off;
            reportFailure(QStringLiteral("Cannot set the unreadable journal %1 aside").arg(path()));
            return;
        }
    }
    startWriting(held_);
}

void NetJournal::readLastJournal()
{
    const QFileInfo info(path());
    if (!info.exists())
        return;
    const std::optional<QByteArray> bytes = info.isFile() ? readJournal(path()) : std::nullopt;
    if (!bytes) {
        startup_.kind = JournalReading::Kind::NotJournal;
        startup_.dropped.append(QStringLiteral("The journal is not a file that can be read."));
        return;
    }
    startup_ = JournalReader::read(*bytes);
    if (info.size() > JournalFormat::MaxJournalSize)
        startup_.dropped.append(QStringLiteral("The journal is longer than any this program writes; what lies past its "
                                               "first %1 bytes was left out.").arg(JournalFormat::MaxJournalSize));
    startupBytes_ = startup_.kept;
}

JournalNet NetJournal::acceptRestore()
{
    if (state_ != State::Pending)
        return net_;
    if (!startup_.dropped.isEmpty() && setAside(QStringLiteral("damaged-"), clock_.now()).isEmpty()) {
        // The damaged original stays where it is; the restored net is not written over it.
        net_ = startup_.net;
        state_ = State::Off;
        reportFailure(QStringLiteral("Cannot set the damaged journal %1 aside").arg(path()));
        return net_;
    }
    net_ = startup_.net;
    startWriting(startupBytes_);
    return net_;
}

QString NetJournal::declineRestore()
{
    if (state_ != State::Pending)
        return {};
    const QDateTime started = startup_.net.startedAt.isValid() ? startup_.net.startedAt : clock_.now();
    const QString aside = setAside(QStringLiteral("interrupted-"), started);
    if (aside.isEmpty()) {
        state_ = State::Off;
        reportFailure(QStringLiteral("Cannot set the last net's journal %1 aside").arg(path()));
        return {};
    }
    startWriting(held_);
    return aside;
}

void NetJournal::startWriting(QByteArray initial)
{
    held_.clear();
    state_ = State::Writing;
    written_ = initial.size();
    wroteFile_ = true;
    // A writer in use finishes on the new one's thread, so the window never waits for its disk.
    writer_ = std::make_unique<JournalWriter>(
        path(), std::move(initial),
        [this](const QString &reason) {
            // Told on the writing thread; the window hears it on its own.
            QMetaObject::invokeMethod(this, [this, reason] { reportFailure(reason); }, Qt::QueuedConnection);
        },
        std::move(writer_));
}

QString NetJournal::keepCopyAside(const QString &prefix)
{
    if (state_ != State::Writing || !QFileInfo::exists(path()))
        return {};
    // A second name for the same file: the writer's last bytes still reach it, and the
    // window waits for no copy.
    const QString aside = asideName(folder_, prefix, clock_.now());
    if (::link(QFile::encodeName(path()).constData(), QFile::encodeName(aside).constData()) == 0)
        return aside;
    return QFile::copy(path(), aside) ? aside : QString();
}

QString NetJournal::setAside(const QString &prefix, const QDateTime &time)
{
    const QString aside = asideName(folder_, prefix, time);
    return QFile::rename(path(), aside) ? aside : QString();
}

void NetJournal::reportFailure(const QString &reason)
{
    if (!failure_.isEmpty())
        return;
    failure_ = reason;
    if (state_ == State::Writing)
        state_ = State::Off;
    writer_.reset();
    emit protectionLost(reason);
}

void NetJournal::record(JournalEvent event)
{
    begin();
    if (state_ == State::Closed)
        return;
    // Stored as a moment; what shows it (the restore question, the export) converts it to
    // local time, so each record spares the check-in two looks at the zone file.
    event.time = clock_.nowUtc();
    if (write(event))
        emit recorded(event);
}

void NetJournal::note(JournalEvent event)
{
    begin();
    if (state_ == State::Closed)
        return;
    event.time = clock_.nowUtc();
    write(event);
}

void NetJournal::recordSharedNet(qint64 netId, const QString &name, const QString &station)
{
    JournalEvent event;
    event.type = JournalEvent::SharedNet;
    event.figure = netId;
    event.text = name;
    event.call = station;
    note(std::move(event));
}

void NetJournal::recordSharedSent(const JournalOutgoing &sent)
{
    note(sentEvent(sent, {}));
}

JournalEvent NetJournal::sentEvent(const JournalOutgoing &sent, const QDateTime &time)
{
    JournalEvent event;
    event.type = JournalEvent::SharedSent;
    event.time = time;
    event.text = sent.eventId;
    event.call = sent.kind;
    event.name = sent.subject;
    event.data = sent.body;
    return event;
}

void NetJournal::recordSharedConfirmed(const QString &eventId)
{
    if (std::none_of(net_.sharing.unconfirmed.begin(), net_.sharing.unconfirmed.end(),
                     [&](const JournalOutgoing &sent) { return sent.eventId == eventId; }))
        return;
    JournalEvent event;
    event.type = JournalEvent::SharedConfirmed;
    event.text = eventId;
    note(std::move(event));
}

QList<JournalEvent> NetJournal::sharingEvents(const JournalSharing &sharing, const QDateTime &time)
{
    QList<JournalEvent> events;
    if (!sharing.isShared() && sharing.unconfirmed.isEmpty())
        return events;
    JournalEvent net;
    net.type = JournalEvent::SharedNet;
    net.time = time;
    net.figure = sharing.netId;
    net.text = sharing.netName;
    net.call = sharing.station;
    if (sharing.isShared())
        events.append(net);
    for (const JournalOutgoing &sent : sharing.unconfirmed)
        events.append(sentEvent(sent, time));
    return events;
}

bool NetJournal::write(const JournalEvent &event)
{
    if (const QString why = net_.apply(event); !why.isEmpty()) {
        // Written, it would be left out of every later reading and make the journal look damaged.
        qWarning("Journal: left out %s", qUtf8Printable(why));
        return false;
    }
    if (state_ != State::Pending && state_ != State::Writing)
        return true;
    const QByteArray bytes = JournalFormat::frame(event.encode());
    if (const QString why = whyNotWritten(event, bytes.size()); !why.isEmpty()) {
        // Nothing more is written: a journal with a gap would restore a net that never was.
        // A pending restore stays on disk for the next start.
        state_ = State::Off;
        reportFailure(why);
        return true;
    }
    if (state_ == State::Pending) {
        held_ += bytes;
    } else if (writer_) {
        writer_->append(bytes);
        written_ += bytes.size();
    }
    return true;
}

void NetJournal::adopt(const QList<JournalEvent> &events, bool replace)
{
    begin();
    if (state_ == State::Closed)
        return;
    if (!replace) {
        for (const JournalEvent &event : events)
            write(event);
        return;
    }
    JournalNet net;
    QByteArray bytes = JournalFormat::header();
    // Which net this is, and what the server has yet to confirm, go on in the new file.
    QList<JournalEvent> all = events;
    all += sharingEvents(net_.sharing, clock_.nowUtc());
    for (const JournalEvent &event : std::as_const(all)) {
        if (net.apply(event).isEmpty())
            bytes += JournalFormat::frame(event.encode());
    }
    net_ = net;
    if (state_ != State::Writing)
        return;   // unprotected, or a restore still pending: the file is not this run's to replace
    if (bytes.size() > JournalFormat::MaxJournalSize) {
        state_ = State::Off;
        reportFailure(QStringLiteral("The shared net needs a journal of %1 bytes; a journal holds at most %2.")
                          .arg(bytes.size())
                          .arg(JournalFormat::MaxJournalSize));
        return;
    }
    startWriting(bytes);
}

// Empty when the framed event can be written whole and read back.
QString NetJournal::whyNotWritten(const JournalEvent &event, qsizetype frameSize) const
{
    if (event.stations.size() > JournalEvent::MaxStations)
        return QStringLiteral("The opened log lists %1 stations; the journal keeps at most %2 in one record.")
            .arg(event.stations.size())
            .arg(JournalEvent::MaxStations);
    if (frameSize - JournalFormat::FrameSize > qsizetype(JournalFormat::MaxBodySize))
        return QStringLiteral("A change to the net needs a journal record of %1 bytes; a record holds at most %2.")
            .arg(frameSize - JournalFormat::FrameSize)
            .arg(JournalFormat::MaxBodySize);
    const qint64 size = (state_ == State::Pending ? held_.size() : written_) + frameSize;
    if (size > JournalFormat::MaxJournalSize)
        return QStringLiteral("The journal would grow to %1 bytes; a journal holds at most %2.")
            .arg(size)
            .arg(JournalFormat::MaxJournalSize);
    return {};
}

void NetJournal::recordCheckin(int record, const QString &call, const QString &name, const QString &qth)
{
    this->record(memberEvent(JournalEvent::Checkin, record, call, name, qth));
}

void NetJournal::recordUnknown(const QString &call)
{
    JournalEvent event;
    event.type = JournalEvent::Unknown;
    event.call = call;
    record(std::move(event));
}

void NetJournal::recordDuplicate(const QString &call)
{
    JournalEvent event;
    event.type = JournalEvent::Duplicate;
    event.call = call;
    record(std::move(event));
}

void NetJournal::recordRemoval(int position)
{
    JournalEvent event;
    event.type = JournalEvent::Removal;
    event.number = position;
    record(std::move(event));
}

void NetJournal::recordPowerTally(QChar which, int tally)
{
    JournalEvent event;
    event.type = JournalEvent::PowerTally;
    event.text = QString(which);
    event.number = tally;
    record(std::move(event));
}

void NetJournal::recordClear()
{
    JournalEvent event;
    event.type = JournalEvent::Clear;
    record(std::move(event));
}

void NetJournal::recordFlags(int position, const StationFlags &flags)
{
    JournalEvent event;
    event.type = JournalEvent::FlagsSet;
    event.number = position;
    event.text = flags.codes();
    event.call = flags.relayCall();
    record(std::move(event));
}

void NetJournal::recordLastCall()
{
    JournalEvent event;
    event.type = JournalEvent::LastCall;
    record(std::move(event));
}

void NetJournal::recordTrafficListed(const TrafficListing &listing)
{
    JournalEvent event;
    event.type = JournalEvent::TrafficListed;
    event.number = listing.number;
    event.call = listing.station;
    event.text = PrecedenceText::word(listing.precedence);
    event.name = listing.destination;
    event.qth = listing.messageNumbers;
    event.figure = listing.count;
    record(std::move(event));
}

void NetJournal::recordTrafficState(int number, const QString &state)
{
    JournalEvent event;
    event.type = JournalEvent::TrafficState;
    event.number = number;
    event.text = state;
    record(std::move(event));
}

void NetJournal::recordRadio(qint64 frequencyHz, const QString &mode)
{
    if (net_.frequencyHz == frequencyHz && net_.mode == mode)
        return;
    JournalEvent event;
    event.type = JournalEvent::Radio;
    event.figure = frequencyHz;
    event.text = mode;
    record(std::move(event));
}

void NetJournal::recordOpenedLog(const QList<JournalStation> &stations)
{
    JournalEvent event;
    event.type = JournalEvent::OpenedLog;
    event.stations = stations;
    record(std::move(event));
}

void NetJournal::recordNetControl(const QString &heading, const QString &caption)
{
    JournalEvent event;
    event.type = JournalEvent::NetControl;
    event.text = heading;
    event.call = caption;
    record(std::move(event));
}

void NetJournal::recordMemberChanged(int record, const QString &call, const QString &name, const QString &qth)
{
    this->record(memberEvent(JournalEvent::MemberChanged, record, call, name, qth));
}

void NetJournal::recordLogSaved()
{
    JournalEvent event;
    event.type = JournalEvent::LogSaved;
    record(std::move(event));
}

void NetJournal::close()
{
    // Entries a shared net's server never confirmed keep the journal open for the next
    // start, which offers the net back and sends them.
    if (state_ == State::Writing && net_.sharing.unconfirmed.isEmpty()) {
        JournalEvent event;
        event.type = JournalEvent::Closed;
        record(std::move(event));
        if (writer_)
            writer_->waitUntilDurable(CloseWaitMs);
    }
    writer_.reset();
    // A pending journal of the last net stays as it was, to be offered at the next start.
    state_ = State::Closed;
}

QString NetJournal::closeUnsaved()
{
    if (state_ == State::Closed)
        return {};
    if (!wroteFile_ || !net_.sharing.unconfirmed.isEmpty()) {
        close();
        return {};
    }
    // No closing record: the set-aside journal is the net exactly as it stood.
    if (writer_)
        writer_->waitUntilDurable(CloseWaitMs);
    writer_.reset();
    state_ = State::Closed;
    return setAside(QStringLiteral("unsaved-"), net_.startedAt.isValid() ? net_.startedAt : clock_.now());
}

bool NetJournal::waitUntilDurable(int timeoutMs)
{
    return state_ == State::Writing && writer_ && writer_->waitUntilDurable(timeoutMs);
}
