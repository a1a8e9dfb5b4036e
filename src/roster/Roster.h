#pragma once

#include "MemberRecord.h"
#include "RosterSlot.h"

#include <QByteArray>
#include <QString>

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
};

// The member file and its in-memory copy. Slot n mirrors record n; the end marker closes
// the list; a blank record is a hole that the next add fills. Every change is written at
// once, one record in place, and the slots change only when the write succeeded, so the
// Roster always equals what is on disk. It never shows anything: callers report outcomes.
class Roster
{
public:
    static constexpr int SlotCount = 1000;
    static constexpr int MaxRecords = 400;   // a load reads no further than this record

    explicit Roster(QString filePath = {});

    QString filePath() const { return filePath_; }

    // Reads records 1 to 400. An absent file is created holding only the end marker.
    // Returns false, with the reason in error, when the file cannot be created or read;
    // the Roster is then empty and refuses every write, so no record on disk is overwritten.
    bool load(QString *error = nullptr);
    // Fills the slots from the bytes of a member file (also used by the fuzzer).
    void loadFromBytes(const QByteArray &bytes);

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

private:
    using RecordWrite = std::pair<int, MemberRecord>;
    // Writes the records in the order given; empty on success, else the reason.
    QString writeRecords(const std::vector<RecordWrite> &records) const;
    MemberRecord recordOf(int n) const;
    int firstHole() const;

    QString filePath_;
    std::vector<RosterSlot> slots_;
    int endIndex_ = MaxRecords + 1;
    int memberCount_ = 0;
    bool loaded_ = false;
};
