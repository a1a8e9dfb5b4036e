#pragma once

#include "MemberMaintenance.h"
#include "frmSort.h"

#include <QObject>
#include <QPointer>

class MemberEditorFrame;
class Roster;
class WideCaretLineEdit;
class frmMain;

// The member editor of the main window: Edit > Add, Edit > Edit, Save and Cancel of the
// MEMBER INFO panel, Edit > Delete, Edit > Change CallSign and File > Display Database.
// It keeps the panel's modes and reports every outcome in the status line; the checks
// and the writes are MemberMaintenance's and the Roster's, the check-in of a new member
// is the main window's.
class MemberEditor : public QObject
{
    Q_OBJECT

public:
    MemberEditor(frmMain &window, MemberEditorFrame &frame);

    void mnuEditAdd_Click();
    void mnuEditEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void mnuEditDelete_Click();
    void mnuChgCall_Click();
    void mnuFileDisplayDatabase_Click();
    void fraAdd_Click();

    // The boxes' handlers. Focus handlers run only for moves the operator makes (a
    // click, Tab, a command), not when a menu or another window takes the focus away
    // for a moment and gives it back.
    void txtCall_GotFocus();
    void txtCall_KeyDown(int keyCode, int shift);
    void txtCall_LostFocus();
    void TxtNew_GotFocus();
    void TxtNew_KeyDown(int keyCode, int shift);
    int TxtNew_KeyPress(int keyAscii);
    void TxtNew_LostFocus();
    void txtName_GotFocus();
    void txtName_KeyDown(int keyCode, int shift);
    void txtName_LostFocus();
    void TxtCS_GotFocus();
    void TxtCS_KeyDown(int keyCode, int shift);
    void TxtCS_LostFocus();

    // The open Display Database window, if any.
    frmSort *sortWindow() const { return sortWindow_; }

    bool AddMode = false;         // the next Save adds a member
    bool ChangeCallMode = false;  // a change of call sign is in progress
    int selectedPosition = 0;     // stations-list line (from 1) whose member Edit loaded

private:
    void connectPanel();

    void saveAdd();
    void saveEdit();
    void saveChangeCall();
    void finishSave();
    void leaveChangeCall();
    void resetModeLabel();
    void refuse(const QString &status);
    void refuseChange(const MemberChange &change);
    void refreshLines(int slot);
    // The record of the selected station's member, or 0 after telling the operator why
    // there is none (no line selected, or a line that names no member).
    int memberOfSelectedLine(const QString &whenNoneSelected);
    int selectedLine() const;
    void upperCase(WideCaretLineEdit *box);
    void refuseInvalidCall(WideCaretLineEdit *box);

    Roster &roster();

    frmMain &window_;
    MemberEditorFrame &frame_;
    MemberMaintenance maintenance_;
    QPointer<frmSort> sortWindow_;
};
