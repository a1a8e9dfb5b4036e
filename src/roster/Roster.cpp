#include "Roster.h"

#include "MemberFileTexts.h"
#include "platform/RegularFile.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

using namespace MemberFileTexts;

namespace {

// Bytes a write is about to replace inside the file's old length.
class SavedBytes
{
public:
    qint64 offset = 0;
    QByteArray bytes;
};

// Writes bytes at offset, first keeping what they replace inside the file's old length,
// so that a failure can be taken back: read from the file, or, when the bytes repeat what
// stands there, the bytes themselves. Empty on success, else the reason.
QString writeAt(QFile &file, qint64 offset, const QByteArray &bytes, qint64 oldSize, bool repeatsDisk,
                std::vector<SavedBytes> &saved)
{
    if (offset < oldSize) {
        const qint64 kept = qMin<qint64>(bytes.size(), oldSize - offset);
        if (repeatsDisk) {
            saved.push_back({offset, bytes.first(kept)});
        } else {
            if (!file.seek(offset))
                return failure(QStringLiteral("Cannot read the member file"), file.fileName(), file);
            saved.push_back({offset, file.read(kept)});
            if (saved.back().bytes.size() != kept)
                return failure(QStringLiteral("Cannot read the member file"), file.fileName(), file);
        }
    }
    if (!file.seek(offset))
        return failure(QStringLiteral("Cannot write the member file"), file.fileName(), file);
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return {};
    if (written < 0)
        return failure(QStringLiteral("Cannot write the member file"), file.fileName(), file);
    return shortWrite(file.fileName(), written, bytes.size());
}

// Puts back what the writes replaced, the latest first, and cuts off what they appended.
bool undo(QFile &file, const std::vector<SavedBytes> &saved, qint64 oldSize)
{
    bool ok = true;
    for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        ok = file.seek(it->offset) && file.write(it->bytes) == it->bytes.size() && ok;
    if (file.size() != oldSize)
        ok = file.resize(oldSize) && ok;
    return ok;
}

bool syncData(QFile &file)
{
    int result;
    do {
        result = ::fdatasync(file.handle());
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

} // namespace

Roster::Roster(QString filePath, FileFactory files)
    : filePath_(std::move(filePath)), files_(std::move(files)), slots_(SlotCount)
{
}

std::unique_ptr<QFile> Roster::openFile() const
{
    return files_ ? files_(filePath_) : std::make_unique<QFile>(filePath_);
}

bool Roster::load(QString *error)
{
    slots_.assign(SlotCount, RosterSlot{});
    endIndex_ = MaxRecords + 1;
    memberCount_ = 0;
    loaded_ = false;
    loadedSize_ = 0;
    heldReason_.clear();
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };

    // Opening a named pipe would wait for a writer for good; a folder or a device is no
    // member file either.
    if (RegularFile::isOtherThanRegular(filePath_))
        return fail(notRegularFile(filePath_));
    if (!QFileInfo::exists(filePath_)) {
        if (QString reason = createWithMarker(); !reason.isEmpty())
            return fail(reason);
    }
    std::unique_ptr<QFile> file = openFile();
    if (!file->open(QIODevice::ReadOnly))
        return fail(failure(QStringLiteral("Cannot open the member file"), filePath_, *file));
    const QByteArray bytes = file->read(qint64(MaxRecords) * MemberRecord::Size);
    if (file->error() != QFileDevice::NoError)
        return fail(failure(QStringLiteral("Cannot read the member file"), filePath_, *file));
    loadFromBytes(bytes);
    loadedSize_ = file->size();
    if (isDamaged())
        heldReason_ = damagedFileHeld(filePath_);
    return true;
}

QString Roster::createWithMarker()
{
    // A new member file starts as a closed, empty list. NewOnly: never over a file that
    // came meanwhile. Unbuffered: a full disk shows in the write, not in a close.
    std::unique_ptr<QFile> file = openFile();
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return failure(QStringLiteral("Cannot create the member file"), filePath_, *file);
    const QByteArray marker = MemberRecord::endMarker().toBytes();
    const qint64 written = file->write(marker);
    if (written == marker.size()) {
        file->close();
        return {};
    }
    const QString reason = written < 0 ? failure(QStringLiteral("Cannot create the member file"), filePath_, *file)
                                       : shortWrite(filePath_, written, marker.size());
    // A file that is not whole would pass for an empty list at the next start.
    file->remove();
    return reason;
}

void Roster::loadFromBytes(const QByteArray &bytes)
{
    slots_.assign(SlotCount, RosterSlot{});
    endIndex_ = MaxRecords + 1;
    memberCount_ = 0;
    loaded_ = true;
    if (bytes.isEmpty()) {
        // An empty file is a list that was never filled: an add appends and writes the marker.
        slot(1).call = MemberRecord::EndMarker;
        endIndex_ = 1;
        return;
    }
    // Records past the physical end of a short file read as blank, as the slots already are.
    const qsizetype recordsInFile = (bytes.size() + MemberRecord::Size - 1) / MemberRecord::Size;
    const int lastRead = int(qMin<qsizetype>(MaxRecords, recordsInFile));
    for (int n = 1; n <= lastRead; ++n) {
        const MemberRecord record = MemberRecord::fromBytes(bytes.mid(qsizetype(n - 1) * MemberRecord::Size, MemberRecord::Size));
        RosterSlot &s = slot(n);
        s.call = record.call;
        if (s.call == MemberRecord::EndMarker) {
            endIndex_ = n;
            break;
        }
        if (!s.isBlank())
            ++memberCount_;
        s.name = record.name;
        s.qth = record.qth;
    }
}

int Roster::findCall(const QString &call) const
{
    if (call.isEmpty())
        return 0;
    for (int n = 1; n < endIndex_; ++n) {
        if (slot(n).call == call)
            return n;
    }
    return 0;
}

int Roster::firstHole() const
{
    for (int n = 1; n < endIndex_; ++n) {
        if (slot(n).isBlank())
            return n;
    }
    return 0;
}

AddResult Roster::addMember(const QString &typedCall, const QString &name, const QString &qth)
{
    const MemberRecord member = MemberRecord{typedCall, name, qth}.asStored();
    const QString &call = member.call;
    // The whole list is searched, not only the part before the first hole: a second
    // member with the same call could never be checked in.
    if (const int existing = findCall(call))
        return {AddOutcome::Exists, existing, {}};

    if (const int hole = firstHole()) {
        if (QString error = writeRecords({{hole, member}}); !error.isEmpty())
            return {AddOutcome::Failed, 0, error};
        slot(hole) = RosterSlot{member.call, member.name, member.qth, 0};
        ++memberCount_;
        tell({}, hole);
        return {AddOutcome::Inserted, hole, {}};
    }

    const int p = endIndex_;
    const int newEnd = endIndex_ + 1;
    if (newEnd > MaxRecords)
        return {AddOutcome::Full, 0, {}, memberCount_};
    // The new marker goes first: should the member's write fail and the failure not be
    // taken back, the old marker still closes the list and the one after it is ignored.
    if (QString error = writeRecords({{newEnd, MemberRecord::endMarker()}, {p, member}}); !error.isEmpty())
        return {AddOutcome::Failed, 0, error};
    slot(p) = RosterSlot{member.call, member.name, member.qth, 0};
    slot(newEnd) = RosterSlot{MemberRecord::EndMarker, {}, {}, 0};
    endIndex_ = newEnd;
    ++memberCount_;
    tell({}, p);
    return {AddOutcome::Added, p, {}};
}

RosterWrite Roster::updateMember(const QString &call, const QString &name, const QString &qth)
{
    const int p = findCall(call);
    if (!p)
        return {};
    const MemberRecord member = MemberRecord{call, name, qth}.asStored();
    if (QString error = writeRecords({{p, member}}); !error.isEmpty())
        return {p, error};
    const MemberRecord before = recordOf(p);
    slot(p).name = member.name;
    slot(p).qth = member.qth;
    tell(before, p);
    return {p, {}};
}

RosterWrite Roster::renameMember(const QString &oldCall, const QString &newCall)
{
    const int p = findCall(oldCall);
    if (!p)
        return {};
    const MemberRecord member = MemberRecord{newCall, slot(p).name, slot(p).qth}.asStored();
    if (QString error = writeRecords({{p, member}}); !error.isEmpty())
        return {p, error};
    const MemberRecord before = recordOf(p);
    slot(p).call = member.call;
    tell(before, p);
    return {p, {}};
}

RosterWrite Roster::blankMember(int n)
{
    if (n < 1 || n >= endIndex_ || slot(n).isBlank())
        return {};
    if (QString error = writeRecords({{n, MemberRecord{}}}); !error.isEmpty())
        return {n, error};
    const MemberRecord before = recordOf(n);
    slot(n) = RosterSlot{};
    --memberCount_;
    tell(before, n);
    return {n, {}};
}

void Roster::tell(const MemberRecord &before, int n) const
{
    if (observer_)
        observer_(before, recordOf(n));
}

RosterWrite Roster::writeRecord(int n)
{
    if (n < 1 || n > MaxRecords)
        return {};
    // The write-back repeats what was read; a file under hold is left as it is.
    if (writesHeld())
        return {n, {}};
    if (QString error = writeRecords({{n, recordOf(n)}}, WriteKind::WriteBack); !error.isEmpty())
        return {n, error};
    return {n, {}};
}

MemberRecord Roster::recordOf(int n) const
{
    const RosterSlot &s = slot(n);
    return {s.call, s.name, s.qth};
}

QString Roster::writeRecords(const std::vector<RecordWrite> &records, WriteKind kind)
{
    if (!loaded_)
        return notRead(filePath_);
    if (writesHeld())
        return heldReason_;
    // ExistingOnly: a member file that vanished must not come back holding one record.
    // Unbuffered: a write that comes back short says so at once, not at the close.
    // Opened for reading and writing, a named pipe does not wait for a partner.
    std::unique_ptr<QFile> file = openFile();
    if (!file->open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        return RegularFile::isOtherThanRegular(filePath_) ? notRegularFile(filePath_)
                                                 : failure(QStringLiteral("Cannot open the member file"), filePath_, *file);
    }
    // What was opened is looked at, not the name, in the one look that gives its size:
    // a pipe or a device that streams is no member file.
    const qint64 oldSize = file->size();
    if (file->isSequential())
        return notRegularFile(filePath_);
    qint64 size = oldSize;
    const bool writeBack = kind == WriteKind::WriteBack;
    std::vector<SavedBytes> saved;
    const auto takeBack = [&](const QString &reason) {
        // A torn record would shift or spoil every record after it at the next load.
        if (!undo(*file, saved, oldSize)) {
            heldReason_ = undoFailed(reason, filePath_);
            return heldReason_;
        }
        return reason;
    };
    for (const auto &[n, record] : records) {
        const qint64 offset = qint64(n - 1) * MemberRecord::Size;
        QString reason;
        if (size < offset) {
            // Fill the gap with blank records rather than leaving zero bytes.
            reason = writeAt(*file, size, QByteArray(offset - size, ' '), oldSize, false, saved);
        }
        if (reason.isEmpty())
            reason = writeAt(*file, offset, record.toBytes(), oldSize, writeBack, saved);
        if (!reason.isEmpty())
            return takeBack(reason);
        size = qMax(size, offset + MemberRecord::Size);
    }
    if (!writeBack && syncsChanges_ && !syncData(*file)) {
        // After a failed sync the disk may hold the change or not: put the old bytes back.
        return takeBack(syncFailed(filePath_));
    }
    file->close();
    return {};
}

