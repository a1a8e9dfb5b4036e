#include "Roster.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString describe(const QString &what, const QFile &file)
{
    return QStringLiteral("%1 %2: %3").arg(what, QFileInfo(file.fileName()).fileName(), file.errorString());
}

} // namespace

Roster::Roster(QString filePath)
    : filePath_(std::move(filePath)), slots_(SlotCount)
{
}

bool Roster::load(QString *error)
{
    slots_.assign(SlotCount, RosterSlot{});
    endIndex_ = MaxRecords + 1;
    memberCount_ = 0;
    loaded_ = false;

    QFile file(filePath_);
    if (!file.exists()) {
        // A new member file starts as a closed, empty list.
        if (!file.open(QIODevice::WriteOnly) || file.write(MemberRecord::endMarker().toBytes()) != MemberRecord::Size) {
            if (error)
                *error = describe(QStringLiteral("Cannot create the member file"), file);
            return false;
        }
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = describe(QStringLiteral("Cannot open the member file"), file);
        return false;
    }
    const QByteArray bytes = file.read(qint64(MaxRecords) * MemberRecord::Size);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = describe(QStringLiteral("Cannot read the member file"), file);
        return false;
    }
    loadFromBytes(bytes);
    return true;
}

void Roster::loadFromBytes(const QByteArray &bytes)
{
    slots_.assign(SlotCount, RosterSlot{});
    endIndex_ = MaxRecords + 1;
    memberCount_ = 0;
    for (int n = 1; n <= MaxRecords; ++n) {
        // Records past the physical end of a short file read as blank.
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
    loaded_ = true;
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
        return {AddOutcome::Inserted, hole, {}};
    }

    const int p = endIndex_;
    const int newEnd = endIndex_ + 1;
    if (newEnd > MaxRecords)
        return {AddOutcome::Full, 0, {}};
    // The new marker goes first: if the member's write then fails, the old marker still
    // closes the list and the extra one after it is ignored.
    if (QString error = writeRecords({{newEnd, MemberRecord::endMarker()}, {p, member}}); !error.isEmpty())
        return {AddOutcome::Failed, 0, error};
    slot(p) = RosterSlot{member.call, member.name, member.qth, 0};
    slot(newEnd) = RosterSlot{MemberRecord::EndMarker, {}, {}, 0};
    endIndex_ = newEnd;
    ++memberCount_;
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
    slot(p).name = member.name;
    slot(p).qth = member.qth;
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
    slot(p).call = member.call;
    return {p, {}};
}

RosterWrite Roster::blankMember(int n)
{
    if (n < 1 || n >= endIndex_ || slot(n).isBlank())
        return {};
    if (QString error = writeRecords({{n, MemberRecord{}}}); !error.isEmpty())
        return {n, error};
    slot(n) = RosterSlot{};
    --memberCount_;
    return {n, {}};
}

RosterWrite Roster::writeRecord(int n)
{
    if (n < 1 || n > MaxRecords)
        return {};
    if (QString error = writeRecords({{n, recordOf(n)}}); !error.isEmpty())
        return {n, error};
    return {n, {}};
}

MemberRecord Roster::recordOf(int n) const
{
    const RosterSlot &s = slot(n);
    return {s.call, s.name, s.qth};
}

QString Roster::writeRecords(const std::vector<RecordWrite> &records) const
{
    if (!loaded_)
        return QStringLiteral("The member file was not read, so nothing is written to it.");
    // ExistingOnly: a member file that vanished must not come back holding one record.
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return describe(QStringLiteral("Cannot open the member file"), file);
    for (const auto &[n, record] : records) {
        const qint64 offset = qint64(n - 1) * MemberRecord::Size;
        if (file.size() < offset) {
            // Fill the gap with blank records rather than leaving zero bytes.
            if (!file.seek(file.size()) || file.write(QByteArray(offset - file.size(), ' ')) < 0)
                return describe(QStringLiteral("Cannot write the member file"), file);
        }
        if (!file.seek(offset) || file.write(record.toBytes()) != MemberRecord::Size)
            return describe(QStringLiteral("Cannot write the member file"), file);
    }
    if (!file.flush())
        return describe(QStringLiteral("Cannot write the member file"), file);
    file.close();
    return {};
}
