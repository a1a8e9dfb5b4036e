#pragma once

#include <QObject>

class CheckinDesk;
class CheckinOutcome;
class CheckinSession;
class MemberEditor;
class NetInfoPanel;
class NetJournal;
class SessionFiles;
class StationsPanel;

// Keeps the journal in step with the main window: it listens to the panels and
// controllers that change the net (entries in the check-in box, CLEAR, Edit > Delete,
// member edits, POWER presses, an opened or saved session log) and records each change
// as it happens. It never changes the net itself; the journal does the disk work.
class NetJournalRecorder : public QObject
{
    Q_OBJECT

public:
    class Sources
    {
    public:
        CheckinDesk &desk;
        MemberEditor &editor;
        NetInfoPanel &netInfo;
        SessionFiles &files;
        StationsPanel &stations;
    };

    NetJournalRecorder(NetJournal &journal, CheckinSession &session, Sources sources, QObject *parent = nullptr);

private:
    void onEntered(const CheckinOutcome &outcome);
    void onMemberChanged(int slot);
    void onLogOpened();

    NetJournal &journal_;
    CheckinSession &session_;
    Sources sources_;
};
