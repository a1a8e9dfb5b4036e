#pragma once

#include "MemberMaintenance.h"
#include "MemberListDialog.h"

#include <QObject>
#include <QPointer>

class CheckinDesk;
class CheckinOptions;
class CheckinSession;
class Dialogs;
class MemberEditorPanel;
class QAction;
class Roster;
class Sounds;
class StationsPanel;
class WideCaretLineEdit;

// The member editor: Edit > Add, Edit > Edit, Save and Cancel of the MEMBER INFO panel,
// Edit > Delete, Edit > Change CallSign and File > Display Database. It keeps the
// editor's modes and reports every outcome in the status line; the checks and the writes
// are MemberMaintenance's and the Roster's, the check-in of a new member is the
// CheckinDesk's. It drives the panel and the stations list it is given.
class MemberEditor : public QObject
{
    Q_OBJECT

public:
    // The menu entries that a right press on the stations list greys out and the Edit
    // commands give back.
    class MenuEntries
    {
    public:
        QAction *add = nullptr;
        QAction *changeNetManager = nullptr;
    };

    MemberEditor(CheckinSession &session, CheckinDesk &desk, MemberEditorPanel &panel, StationsPanel &stations,
                 Sounds &sounds, Dialogs &dialogs, const CheckinOptions &options, MenuEntries menu,
                 QWidget *dialogParent);

    void startAdd();
    void editSelectedStation();
    void save();
    void cancel();
    void deleteSelectedStation();
    void startChangeCall();
    void displayDatabase();

    bool isAdding() const { return adding_; }            // the next Save adds a member
    bool isChangingCall() const { return changingCall_; } // a change of call sign is in progress
    int editedLine() const { return editedLine_; }       // stations-list line (from 1) whose member Edit loaded

    // The open Display Database window, if any.
    MemberListDialog *memberList() const { return memberList_; }

signals:
    void memberCountChanged(int count);
    // A member's name, QTH or call sign was changed and written (an edit or a change of call).
    void memberChanged(int slot);
    // Edit > Delete took stations-list line `position` (from 1) out with its member.
    void stationRemoved(int position);

private:
    void connectPanel();

    // The boxes' handlers. Focus handlers run only for moves the operator makes (a
    // click, Tab, a command), not when a menu or another window takes the focus away
    // for a moment and gives it back.
    void onCallBoxEntered();
    void onCallBoxKey(int key);
    void onCallBoxLeft();
    void onNewCallBoxEntered();
    void onNewCallBoxKey(int key);
    void onNewCallBoxLeft();
    void onNameBoxEntered();
    void onNameBoxLeft();
    void onQthBoxEntered();
    void onQthBoxLeft();
    void onCheckinBoxFocused();
    void onPanelClicked();

    void saveAdd();
    void saveEdit();
    void saveChangeCall();
    void finishSave();
    void leaveChangeCall();
    void resetModeLabel();
    void refuse(const QString &status);
    void refuseChange(const MemberChange &change);
    void refreshLines(int slot);
    void report(const QString &status);
    // The record of the selected station's member, or 0 after telling the operator why
    // there is none (no line selected, or a line that names no member).
    int memberOfSelectedLine(const QString &whenNoneSelected);
    void upperCase(WideCaretLineEdit *box);
    void upperCaseOnEnter(WideCaretLineEdit *box, int key);
    void refuseInvalidCall(WideCaretLineEdit *box);

    Roster &roster();

    CheckinSession &session_;
    CheckinDesk &desk_;
    MemberEditorPanel &panel_;
    StationsPanel &stations_;
    Sounds &sounds_;
    Dialogs &dialogs_;
    const CheckinOptions &options_;
    MenuEntries menu_;
    QWidget *dialogParent_;
    MemberMaintenance maintenance_;
    QPointer<MemberListDialog> memberList_;
    bool adding_ = false;
    bool changingCall_ = false;
    int editedLine_ = 0;
};
