#pragma once

#include "MemberRecord.h"
#include "RosterSlot.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

enum class AddOutcome {
    Exists,    // another member has the call; nothing changed
    Inserted,  // a blank record (a deleted member) was reused
    Added,     // appended, the end marker moved one record on
    Full,      // the end marker would pass the last record a load reads; nothing changed
    Failed,    // the member file could not be written; nothing changed
};

// What an operation that writes the member file did: the slot it touched (0 for none)
// and, when the file could not be written, why. On failure the slot is unchanged.
class RosterWrite
{
public:
    int slot = 0;
    QString error;

    bool found() const { return slot != 0; }
    bool ok() const { return error.isEmpty(); }
};

class AddResult
{
public:
    AddOutcome outcome = AddOutcome::Failed;
    int slot = 0;
    QString error;
    int memberCount = 0;   // the members the file holds, for a refusal of a full file
};

// The member file and its in-memory copy. Slot n mirrors record n; the end marker closes
// the list; a blank record is a hole that the next add fills. Every change is written at
// once, one record in place, and the slots change only when the write succeeded, so the
// Roster always equals what is on disk. A member change (add, update, rename, delete)
// is synced to the disk before it counts as done, so a power cut a moment later keeps
// it; a check-in's write-back, which repeats the record as it stands, is not waited for. A write that fails or comes back short is taken
// back, so the file stays a whole number of whole records. It never shows anything:
// callers report outcomes and ask the operator.
class Roster
{
public:
    static constexpr int SlotCount = 1000;
    static constexpr int MaxRecords = 400;   // a load reads no further than this record

    // Makes the file object that every read and write goes through; tests hand in one
    // whose writes fail or come back short.
    using FileFactory = std::function<std::unique_ptr<QFile>(const QString &path)>;

    explicit Roster(QString filePath = {}, FileFactory files = {});

    QString filePath() const { return filePath_; }

    // Reads records 1 to 400. An absent file is created holding only the end marker, or
    // not at all: a file that could not be written whole is removed again. Returns false,
    // with the reason in error, when the file cannot be created or read, or is not a
    // regular file; the Roster is then empty and refuses every write, so no record on
    // disk is overwritten.
    bool load(QString *error = nullptr);
    // Fills the slots from the bytes of a member file (also used by the fuzzer). An empty
    // file holds only the end marker.
    void loadFromBytes(const QByteArray &bytes);

    // A loaded file whose length is not a whole number of records (a text editor put a
    // line break after every record, say) is read as it stands, but a record written at
    // its place would land across two of the true ones. So writes are held until the
    // operator agrees to them: adds, updates, renames and deletes are refused with the
    // reason, and the check-in's write-back, which only repeats what was read, is skipped.
    bool isDamaged() const { return loadedSize_ % MemberRecord::Size != 0; }
    qint64 loadedSize() const { return loadedSize_; }
    bool writesHeld() const { return !heldReason_.isEmpty(); }
    void allowWrites() { heldReason_.clear(); }

    // First slot before the end marker whose call equals the argument exactly; 0 for none.
    int findCall(const QString &call) const;

    AddResult addMember(const QString &call, const QString &name, const QString &qth);
    RosterWrite updateMember(const QString &call, const QString &name, const QString &qth);
    RosterWrite renameMember(const QString &oldCall, const QString &newCall);
    RosterWrite blankMember(int n);
    RosterWrite writeRecord(int n);

    bool isSlot(int n) const { return n >= 1 && n <= SlotCount; }
    const RosterSlot &slot(int n) const { return slots_[std::size_t(n - 1)]; }
    RosterSlot &slot(int n) { return slots_[std::size_t(n - 1)]; }

    int endIndex() const { return endIndex_; }
    int memberCount() const { return memberCount_; }
    bool isLoaded() const { return loaded_; }

    // Told after each member change that reached the file (an add, an update, a new call,
    // a delete) with the member before and after it; a blank call stands for no member.
    using ChangeObserver = std::function<void(const MemberRecord &before, const MemberRecord &after)>;
    void setChangeObserver(ChangeObserver observer) { observer_ = std::move(observer); }

    // Member changes wait for the disk unless this is switched off (to measure the cost).
    void setSyncsChanges(bool syncs) { syncsChanges_ = syncs; }

private:
    using RecordWrite = std::pair<int, MemberRecord>;
    // A change is synced and keeps what it replaces by reading it first. A check-in's
    // write-back repeats the record as the roster holds it, which is what stands on disk:
    // it is not waited for, and its own bytes are what a failure puts back, so it reads
    // nothing at every Enter.
    enum class WriteKind { Change, WriteBack };
    // Writes the records in the order given, and for a change waits until they are on
    // disk; empty on success, else the reason. When one write or the sync fails, the
    // writes are taken back and the file cut to its old length.
    QString writeRecords(const std::vector<RecordWrite> &records, WriteKind kind = WriteKind::Change);
    QString createWithMarker();
    std::unique_ptr<QFile> openFile() const;
    MemberRecord recordOf(int n) const;
    int firstHole() const;
    void tell(const MemberRecord &before, int n) const;

    QString filePath_;
    FileFactory files_;
    std::vector<RosterSlot> slots_;
    int endIndex_ = MaxRecords + 1;
    int memberCount_ = 0;
    bool loaded_ = false;
    qint64 loadedSize_ = 0;
    QString heldReason_;   // why writes are held; empty when they go to the file
    bool syncsChanges_ = true;
    ChangeObserver observer_;
};
