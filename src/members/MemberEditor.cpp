#include "MemberEditor.h"

#include "MemberEditorPanel.h"
#include "MemberTexts.h"
#include "OperatorFocus.h"
#include "StationLineParts.h"
#include "platform/Dialogs.h"
#include "platform/Sounds.h"
#include "roster/CallSign.h"
#include "checkin/CheckinDesk.h"
#include "roster/CheckinOptions.h"
#include "roster/CheckinSession.h"
#include "roster/MemberRecord.h"
#include "checkin/StationsPanel.h"
#include "roster/StatusText.h"
#include "roster/TypedTextFilter.h"
#include "widgets/WideCaretLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

MemberEditor::MemberEditor(CheckinSession &session, CheckinDesk &desk, MemberEditorPanel &panel,
                           StationsPanel &stations, Sounds &sounds, Dialogs &dialogs, const CheckinOptions &options,
                           MenuEntries menu, QWidget *dialogParent)
    : QObject(dialogParent), session_(session), desk_(desk), panel_(panel), stations_(stations), sounds_(sounds),
      dialogs_(dialogs), options_(options), menu_(menu), dialogParent_(dialogParent), maintenance_(session)
{
    connectPanel();
}

Roster &MemberEditor::roster()
{
    return session_.roster();
}

void MemberEditor::connectPanel()
{
    MemberEditorPanel &p = panel_;
    connect(p.saveButton(), &QPushButton::clicked, this, &MemberEditor::save);
    connect(p.cancelButton(), &QPushButton::clicked, this, &MemberEditor::cancel);
    connect(&p, &MemberEditorPanel::clicked, this, &MemberEditor::onPanelClicked);
    connect(&desk_, &CheckinDesk::callBoxFocused, this, &MemberEditor::onCheckinBoxFocused);

    p.callBox()->setCharacterRule(TypedTextFilter::isCallCharacter);
    p.newCallBox()->setCharacterRule(TypedTextFilter::isCallCharacter);
    p.nameBox()->setCharacterRule(TypedTextFilter::isNameCharacter);
    p.qthBox()->setCharacterRule(TypedTextFilter::isNameCharacter);

    connect(p.callBox(), &WideCaretLineEdit::keyPressed, this, &MemberEditor::onCallBoxKey);
    connect(p.newCallBox(), &WideCaretLineEdit::keyPressed, this, &MemberEditor::onNewCallBoxKey);
    connect(p.nameBox(), &WideCaretLineEdit::keyPressed, this, [this](int key) { upperCaseOnEnter(panel_.nameBox(), key); });
    connect(p.qthBox(), &WideCaretLineEdit::keyPressed, this, [this](int key) { upperCaseOnEnter(panel_.qthBox(), key); });

    auto *focus = new OperatorFocus(this);
    focus->watch(p.callBox(), [this] { onCallBoxEntered(); }, [this] { onCallBoxLeft(); });
    focus->watch(p.newCallBox(), [this] { onNewCallBoxEntered(); }, [this] { onNewCallBoxLeft(); });
    focus->watch(p.nameBox(), [this] { onNameBoxEntered(); }, [this] { onNameBoxLeft(); });
    focus->watch(p.qthBox(), [this] { onQthBoxEntered(); }, [this] { onQthBoxLeft(); });
}

// ---- Edit > Add and Edit > Edit

void MemberEditor::startAdd()
{
    MemberEditorPanel &p = panel_;
    p.modeLabel()->setText(QStringLiteral("ADD"));
    adding_ = true;
    p.nameBox()->clear();
    p.qthBox()->clear();
    p.showNameAndQth(true);
    p.callBox()->show();
    if (session_.addPending) {
        // A second Add before the first was saved goes on with the call already typed.
        p.callBox()->setEnabled(false);
        p.nameBox()->setFocus();
        return;
    }
    p.callBox()->setEnabled(true);
    p.callBox()->clear();
    p.callBox()->setFocus();
    session_.addPending = true;
}

void MemberEditor::editSelectedStation()
{
    menu_.add->setEnabled(true);
    const int h = memberOfSelectedLine(MemberTexts::selectCallToEdit());
    if (!h)
        return;

    MemberEditorPanel &p = panel_;
    p.nameCaption()->show();
    p.setOldCallCaption(false);
    p.newCallCaption()->hide();
    p.qthCaption()->show();
    p.modeLabel()->setText(QStringLiteral("EDIT"));
    p.qthBox()->show();
    p.cancelButton()->show();
    p.cancelButton()->setEnabled(true);
    editedLine_ = stations_.selectedLine();
    const RosterSlot &member = roster().slot(h);
    p.callBox()->setText(member.call);
    p.nameBox()->setText(member.name);
    p.qthBox()->setText(member.qth);
    session_.sessionChanged = true;
}

// ---- Save and Cancel

void MemberEditor::save()
{
    if (adding_)
        saveAdd();
    else if (changingCall_)
        saveChangeCall();
    else
        saveEdit();
}

void MemberEditor::saveAdd()
{
    // White space around the call would be gone at the next load, and until then the
    // member could not be checked in: the check-in box trims what is typed.
    const QString call = panel_.callBox()->text().trimmed();
    adding_ = false;
    if (!MemberMaintenance::isStorableCall(call)) {
        desk_.setStatus(StatusText::invalidCall(call));
        desk_.clearCall();
        desk_.showStatus();
        finishSave();
        return;
    }

    const AddResult result = roster().addMember(call, panel_.nameBox()->text(), panel_.qthBox()->text());
    report(StatusText::addOutcome(result, call));
    switch (result.outcome) {
    case AddOutcome::Exists:
        sounds_.play(Sounds::ding());
        desk_.showWideCaret();
        break;
    case AddOutcome::Full:
    case AddOutcome::Failed:
        // Nothing was stored: the editor stays in add mode with the member in its boxes,
        // so the next Save tries the add again. The call is not checked in, which would
        // only report it unknown over the reason, and the check-in box stays free.
        sounds_.play(Sounds::ding());
        session_.addPending = false;
        adding_ = true;
        panel_.modeLabel()->setText(QStringLiteral("ADD"));
        desk_.focusCallBox();
        return;
    case AddOutcome::Inserted:
    case AddOutcome::Added:
        emit memberCountChanged(roster().memberCount());
        // The automatic check-in leaves the add's words in the status line.
        desk_.keepStatusOnce();
        break;
    }
    finishSave();
}

void MemberEditor::finishSave()
{
    resetModeLabel();
    bool checkInNewMember = false;
    QString callToEnter;
    if (!options_.autoInsert) {
        session_.addPending = false;
    } else if (session_.addPending) {
        checkInNewMember = true;
        callToEnter = panel_.callBox()->text();
        panel_.callBox()->clear();
        panel_.nameBox()->clear();
        panel_.qthBox()->clear();
        session_.addPending = false;
    }
    // The pending add is settled before the check-in box takes the focus, so that the
    // box keeps it instead of passing it on to the name box.
    desk_.focusCallBox();
    if (checkInNewMember)
        desk_.enterCall(callToEnter);
}

void MemberEditor::saveEdit()
{
    MemberEditorPanel &p = panel_;
    const MemberChange change = maintenance_.edit(p.callBox()->text(), p.nameBox()->text(), p.qthBox()->text());
    if (change.kind == MemberChange::NotFound) {
        // Said even over a running identification alert: the edit was not saved.
        desk_.setStatus(MemberTexts::recordNotFound());
        desk_.showStatusAlways();
        return;
    }
    if (change.kind != MemberChange::Done) {
        refuseChange(change);
        return;
    }
    refreshLines(change.slot);
    emit memberChanged(change.slot);
    report(MemberTexts::recordUpdated());
    desk_.showWideCaret();
    desk_.focusCallBox();
    resetModeLabel();
}

void MemberEditor::saveChangeCall()
{
    MemberEditorPanel &p = panel_;
    const QString oldCall = p.callBox()->text();
    const QString newCall = p.newCallBox()->text().trimmed();
    const MemberChange change = maintenance_.changeCall(oldCall, newCall);
    if (change.kind != MemberChange::Done) {
        // The panel stays in change-call mode (the mode caption is cleared as after every
        // save); the focus goes back to the new call.
        refuseChange(change);
        finishSave();
        return;
    }

    refreshLines(change.slot);
    emit memberChanged(change.slot);
    changingCall_ = false;
    // Back to the CALL, NAME and QTH layout; the focus leaves the boxes to hide first.
    desk_.focusCallBox();
    p.showNewCall(false);
    p.callBox()->setEnabled(false);
    p.nameBox()->setEnabled(true);
    p.qthBox()->setEnabled(true);
    p.showNameAndQth(true);
    p.callBox()->clear();
    p.setOldCallCaption(false);
    report(MemberTexts::callChanged(oldCall, newCall));
    finishSave();
}

void MemberEditor::cancel()
{
    MemberEditorPanel &p = panel_;
    p.callBox()->clear();
    if (changingCall_) {
        leaveChangeCall();
    } else {
        session_.addPending = false;
        p.nameBox()->clear();
        p.qthBox()->clear();
    }
    adding_ = false;
    p.modeLabel()->clear();
    desk_.showWideCaret();
    desk_.focusCallBox();
}

void MemberEditor::leaveChangeCall()
{
    MemberEditorPanel &p = panel_;
    p.newCallBox()->clear();
    changingCall_ = false;
    desk_.focusCallBox();
    p.callBox()->setEnabled(true);
    p.qthBox()->clear();
    p.showNameAndQth(true);
    p.showNewCall(false);
    p.setOldCallCaption(false);
}

void MemberEditor::onPanelClicked()
{
    desk_.showWideCaret();
    desk_.focusCallBox();
}

void MemberEditor::onCheckinBoxFocused()
{
    // A change of call sign waits for its new call; a pending add for the member's name.
    if (changingCall_)
        panel_.newCallBox()->setFocus();
    else if (session_.addPending)
        panel_.nameBox()->setFocus();
}

// ---- Edit > Delete and Edit > Change CallSign

void MemberEditor::deleteSelectedStation()
{
    menu_.add->setEnabled(true);
    if (!memberOfSelectedLine(MemberTexts::selectCallToDelete()))
        return;
    const int position = stations_.selectedLine();
    const StationLineParts station = StationLineParts::of(stations_.lineText(position));
    const Dialogs::Button answer =
        dialogs_.message(dialogParent_, MemberTexts::deleteTitle(), MemberTexts::deleteQuestion(station),
                         Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, Dialogs::Button::Cancel);
    if (answer != Dialogs::Button::Yes)
        return;

    const MemberChange change = maintenance_.deleteStation(position, station.call);
    if (change.kind != MemberChange::Done) {
        refuseChange(change);
        return;
    }
    emit memberCountChanged(roster().memberCount());
    report(MemberTexts::recordDeleted());
    stations_.removeLine(position);
    emit stationRemoved(position);
    if (editedLine_ == position)
        editedLine_ = 0;
    else if (editedLine_ > position)
        --editedLine_;
    desk_.showWideCaret();
}

void MemberEditor::startChangeCall()
{
    menu_.changeNetManager->setEnabled(true);
    const int h = memberOfSelectedLine(MemberTexts::selectCallToChange());
    if (!h)
        return;

    MemberEditorPanel &p = panel_;
    changingCall_ = true;
    p.modeLabel()->setText(QStringLiteral("CHANGE CALL"));
    p.callBox()->setEnabled(true);
    p.callBox()->setText(roster().slot(h).call);
    p.setOldCallCaption(true);
    p.showNewCall(true);
    // While the change runs the check-in box hands the focus on to the new call: without
    // Cancel the operator could check nobody in before renaming someone.
    p.cancelButton()->show();
    // The focus moves before the name and QTH boxes hide, so it never passes through them.
    p.newCallBox()->setFocus();
    p.showNameAndQth(false);
}

// ---- File > Display Database

void MemberEditor::displayDatabase()
{
    const Dialogs::Button answer =
        dialogs_.message(dialogParent_, MemberTexts::displayTitle(), MemberTexts::sortQuestion(),
                         Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, Dialogs::Button::Cancel);
    if (answer == Dialogs::Button::Cancel)
        return;
    if (!memberList_)
        memberList_ = new MemberListDialog(dialogParent_);
    memberList_->showDatabase(roster(), answer == Dialogs::Button::Yes);
    memberList_->show();
    memberList_->raise();
    memberList_->activateWindow();
}

// ---- The boxes

void MemberEditor::onCallBoxEntered()
{
    panel_.callBox()->setCaret(5, 35);
    // During a change of call sign the box holds the old call, which the operator may
    // correct: it keeps its text, and Save still changes the call sign.
    if (!changingCall_)
        panel_.callBox()->clear();
}

void MemberEditor::onCallBoxKey(int key)
{
    if (!WideCaretLineEdit::isEnterKey(key))
        return;
    upperCase(panel_.callBox());
    if (!panel_.newCallBox()->isHidden())
        panel_.newCallBox()->setFocus();
    else
        panel_.nameBox()->setFocus();
}

void MemberEditor::onCallBoxLeft()
{
    refuseInvalidCall(panel_.callBox());
}

void MemberEditor::onNewCallBoxEntered()
{
    panel_.newCallBox()->setCaret(5, 35);
    panel_.newCallBox()->clear();
}

void MemberEditor::onNewCallBoxKey(int key)
{
    // Typing a new call (anything but a correction) makes the change cancellable.
    if (key != Qt::Key_Backspace)
        panel_.cancelButton()->setEnabled(true);
    upperCaseOnEnter(panel_.newCallBox(), key);
}

void MemberEditor::onNewCallBoxLeft()
{
    refuseInvalidCall(panel_.newCallBox());
}

void MemberEditor::onNameBoxEntered()
{
    panel_.nameBox()->setCaret(5, 35);
    panel_.nameBox()->clear();
    panel_.cancelButton()->setEnabled(true);
}

void MemberEditor::onNameBoxLeft()
{
    upperCase(panel_.nameBox());
}

void MemberEditor::onQthBoxEntered()
{
    panel_.qthBox()->setCaret(5, 30);
}

void MemberEditor::onQthBoxLeft()
{
    upperCase(panel_.qthBox());
}

// ---- Helpers

void MemberEditor::upperCase(WideCaretLineEdit *box)
{
    const QString upper = box->text().toUpper();
    if (upper != box->text())
        box->setText(upper);
}

void MemberEditor::upperCaseOnEnter(WideCaretLineEdit *box, int key)
{
    if (WideCaretLineEdit::isEnterKey(key))
        upperCase(box);
}

void MemberEditor::refuseInvalidCall(WideCaretLineEdit *box)
{
    upperCase(box);
    const QString call = box->text();
    if (call.isEmpty() || isValidCall(call))
        return;
    desk_.setStatus(StatusText::invalidCall(call));
    box->clear();
    desk_.showStatus();
    sounds_.play(Sounds::ding());
    box->setCaret(5, 35);
    box->setFocus();
}

void MemberEditor::resetModeLabel()
{
    QLabel *mode = panel_.modeLabel();
    QPalette palette = mode->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    mode->setPalette(palette);
    mode->setAutoFillBackground(true);
    mode->clear();
}

void MemberEditor::report(const QString &status)
{
    desk_.setStatus(status);
    desk_.showStatus();
}

void MemberEditor::refuse(const QString &status)
{
    report(status);
    sounds_.play(Sounds::ding());
}

void MemberEditor::refuseChange(const MemberChange &change)
{
    switch (change.kind) {
    case MemberChange::InvalidCall:
        refuse(StatusText::invalidCall(change.call));
        break;
    case MemberChange::NotFound:
        report(MemberTexts::recordNotFound());
        break;
    case MemberChange::CallExists:
        refuse(StatusText::addOutcome({AddOutcome::Exists, change.slot, {}}, change.call));
        break;
    case MemberChange::WriteFailed:
        refuse(StatusText::fileError(change.error));
        break;
    case MemberChange::Done:
        break;
    }
}

void MemberEditor::refreshLines(int slot)
{
    // Every line of the changed member, wherever it stands; lines of other members are
    // never touched, even when the change was not of the selected station.
    const QString line = stationLine(roster().slot(slot));
    const QList<int> positions = maintenance_.positionsOf(slot);
    for (int position : positions)
        stations_.setLineText(position, line);
    if (!positions.isEmpty())
        session_.sessionChanged = true;
}

int MemberEditor::memberOfSelectedLine(const QString &whenNoneSelected)
{
    const int position = stations_.selectedLine();
    if (!position) {
        refuse(whenNoneSelected);
        return 0;
    }
    const QString lineCall = StationLineParts::of(stations_.lineText(position)).call;
    const int h = maintenance_.memberOfLine(position, lineCall);
    if (!h)
        refuse(MemberTexts::recordNotFound());
    return h;
}
