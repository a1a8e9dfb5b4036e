#include "MemberEditor.h"

#include "MemberEditorFrame.h"
#include "MemberTexts.h"
#include "OperatorFocus.h"
#include "StationLineParts.h"
#include "frmSort.h"
#include "app/MainMenu.h"
#include "app/NetInfoFrame.h"
#include "app/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/Sounds.h"
#include "roster/CallSign.h"
#include "roster/MemberRecord.h"
#include "roster/StatusText.h"
#include "roster/WideCaretLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int Enter = 13;
constexpr int Backspace = 8;

} // namespace

MemberEditor::MemberEditor(frmMain &window, MemberEditorFrame &frame)
    : QObject(&window), window_(window), frame_(frame), maintenance_(window.session())
{
    connectPanel();
}

Roster &MemberEditor::roster()
{
    return window_.session().roster();
}

void MemberEditor::connectPanel()
{
    MemberEditorFrame &f = frame_;
    connect(f.cmdSave, &QPushButton::clicked, this, &MemberEditor::cmdSave_Click);
    connect(f.cmdCancel, &QPushButton::clicked, this, &MemberEditor::cmdCancel_Click);
    connect(&f, &MemberEditorFrame::clicked, this, &MemberEditor::fraAdd_Click);

    f.txtCall->characterFilter = CallKeyFilter;
    f.TxtNew->characterFilter = [this](int keyAscii) { return TxtNew_KeyPress(keyAscii); };
    f.txtName->characterFilter = NameKeyFilter;
    f.TxtCS->characterFilter = NameKeyFilter;

    connect(f.txtCall, &WideCaretLineEdit::keyDown, this, &MemberEditor::txtCall_KeyDown);
    connect(f.TxtNew, &WideCaretLineEdit::keyDown, this, &MemberEditor::TxtNew_KeyDown);
    connect(f.txtName, &WideCaretLineEdit::keyDown, this, &MemberEditor::txtName_KeyDown);
    connect(f.TxtCS, &WideCaretLineEdit::keyDown, this, &MemberEditor::TxtCS_KeyDown);

    auto *focus = new OperatorFocus(this);
    focus->watch(f.txtCall, [this] { txtCall_GotFocus(); }, [this] { txtCall_LostFocus(); });
    focus->watch(f.TxtNew, [this] { TxtNew_GotFocus(); }, [this] { TxtNew_LostFocus(); });
    focus->watch(f.txtName, [this] { txtName_GotFocus(); }, [this] { txtName_LostFocus(); });
    focus->watch(f.TxtCS, [this] { TxtCS_GotFocus(); }, [this] { TxtCS_LostFocus(); });
}

// ---- Edit > Add and Edit > Edit

void MemberEditor::mnuEditAdd_Click()
{
    MemberEditorFrame &f = frame_;
    f.lblMode->setText(QStringLiteral("ADD"));
    AddMode = true;
    f.txtName->clear();
    f.TxtCS->clear();
    for (QWidget *w : {static_cast<QWidget *>(f.lblName), static_cast<QWidget *>(f.lblCS),
                       static_cast<QWidget *>(f.txtCall), static_cast<QWidget *>(f.txtName),
                       static_cast<QWidget *>(f.TxtCS)})
        w->show();
    if (window_.AddPending) {
        // A second Add before the first was saved goes on with the call already typed.
        f.txtCall->setEnabled(false);
        f.txtName->setFocus();
        return;
    }
    f.txtCall->setEnabled(true);
    f.txtCall->clear();
    f.txtCall->setFocus();
    window_.AddPending = true;
}

void MemberEditor::mnuEditEdit_Click()
{
    window_.menu->mnuEditAdd->setEnabled(true);
    const int h = memberOfSelectedLine(MemberTexts::selectCallToEdit());
    if (!h)
        return;
    const int position = selectedLine();

    MemberEditorFrame &f = frame_;
    f.lblName->show();
    f.setOldCallCaption(false);
    f.LblNew->hide();
    f.lblCS->show();
    f.lblMode->setText(QStringLiteral("EDIT"));
    f.TxtCS->show();
    f.cmdCancel->show();
    f.cmdCancel->setEnabled(true);
    selectedPosition = position;
    const RosterSlot &member = roster().slot(h);
    f.txtCall->setText(member.call);
    f.txtName->setText(member.name);
    f.TxtCS->setText(member.qth);
    window_.session().SessionChanged = true;
}

// ---- Save and Cancel

void MemberEditor::cmdSave_Click()
{
    if (AddMode)
        saveAdd();
    else if (ChangeCallMode)
        saveChangeCall();
    else
        saveEdit();
}

void MemberEditor::saveAdd()
{
    // Spaces around the call would be gone at the next load, and until then the member
    // could not be checked in: the check-in box trims what is typed.
    const QString call = trimSpaces(frame_.txtCall->text());
    AddMode = false;
    if (!MemberMaintenance::hasCallDigit(call)) {
        window_.setStatus(StatusText::invalidCall(call));
        window_.TxtChkin->clear();
        window_.showStatus();
        finishSave();
        return;
    }

    const AddResult result = roster().AddMember(call, frame_.txtName->text(), frame_.TxtCS->text());
    window_.setStatus(StatusText::addOutcome(result, call));
    window_.showStatus();
    switch (result.outcome) {
    case AddOutcome::Exists:
        window_.services().sounds.play(Sounds::ding());
        window_.Change_Caret();
        break;
    case AddOutcome::Full:
    case AddOutcome::Failed:
        // Nothing was stored: the boxes keep the member for another try, and the call
        // is not checked in, which would only report it unknown over the reason.
        window_.services().sounds.play(Sounds::ding());
        window_.AddPending = false;
        break;
    case AddOutcome::Inserted:
    case AddOutcome::Added:
        window_.netInfo->showMemberCount(roster().memberCount(), false);
        // The automatic check-in leaves the add's words in the status line.
        window_.KeepStatus = true;
        break;
    }
    finishSave();
}

void MemberEditor::finishSave()
{
    resetModeLabel();
    bool enterCall = false;
    if (window_.menu->mnuOptionsDisableAutoInsert->isChecked()) {
        window_.AddPending = false;
    } else if (window_.AddPending) {
        window_.TxtChkin->setText(frame_.txtCall->text());
        frame_.txtCall->clear();
        frame_.txtName->clear();
        frame_.TxtCS->clear();
        window_.AddPending = false;
        enterCall = true;
    }
    // The pending add is settled before the check-in box takes the focus, so that the
    // box keeps it instead of passing it on to the name box.
    window_.TxtChkin->setFocus();
    if (enterCall)
        window_.txtChkin_KeyDown(Enter, 0);
}

void MemberEditor::saveEdit()
{
    MemberEditorFrame &f = frame_;
    const MemberChange change = maintenance_.edit(f.txtCall->text(), f.txtName->text(), f.TxtCS->text());
    if (change.kind == MemberChange::NotFound) {
        window_.setStatus(MemberTexts::recordNotFound());
        window_.showStatus();
        return;
    }
    if (change.kind != MemberChange::Done) {
        refuseChange(change);
        return;
    }
    refreshLines(change.slot);
    window_.setStatus(MemberTexts::recordUpdated());
    window_.showStatus();
    window_.Change_Caret();
    window_.TxtChkin->setFocus();
    resetModeLabel();
}

void MemberEditor::saveChangeCall()
{
    MemberEditorFrame &f = frame_;
    const QString oldCall = f.txtCall->text();
    const QString newCall = trimSpaces(f.TxtNew->text());
    const MemberChange change = maintenance_.changeCall(oldCall, newCall);
    if (change.kind != MemberChange::Done) {
        // The panel stays in change-call mode, and says so; the focus goes back to the
        // new call.
        refuseChange(change);
        finishSave();
        f.lblMode->setText(QStringLiteral("CHANGE CALL"));
        return;
    }

    refreshLines(change.slot);
    ChangeCallMode = false;
    // Back to the CALL, NAME and QTH layout; the focus leaves the boxes to hide first.
    window_.TxtChkin->setFocus();
    f.TxtNew->hide();
    f.LblNew->hide();
    f.txtCall->setEnabled(false);
    f.txtName->setEnabled(true);
    f.txtName->show();
    f.TxtCS->setEnabled(true);
    f.TxtCS->show();
    f.txtCall->clear();
    f.setOldCallCaption(false);
    f.lblName->show();
    f.lblCS->show();
    window_.setStatus(MemberTexts::callChanged(oldCall, newCall));
    window_.showStatus();
    finishSave();
}

void MemberEditor::cmdCancel_Click()
{
    MemberEditorFrame &f = frame_;
    f.txtCall->clear();
    if (ChangeCallMode) {
        leaveChangeCall();
    } else {
        window_.AddPending = false;
        f.txtName->clear();
        f.TxtCS->clear();
    }
    AddMode = false;
    f.lblMode->clear();
    window_.Change_Caret();
    window_.TxtChkin->setFocus();
}

void MemberEditor::leaveChangeCall()
{
    MemberEditorFrame &f = frame_;
    f.TxtNew->clear();
    ChangeCallMode = false;
    window_.TxtChkin->setFocus();
    f.lblName->show();
    f.lblCS->show();
    f.txtCall->setEnabled(true);
    f.TxtCS->show();
    f.TxtCS->clear();
    f.txtName->show();
    f.TxtNew->hide();
    f.LblNew->hide();
    f.setOldCallCaption(false);
}

void MemberEditor::fraAdd_Click()
{
    window_.Change_Caret();
    window_.TxtChkin->setFocus();
}

// ---- Edit > Delete and Edit > Change CallSign

void MemberEditor::mnuEditDelete_Click()
{
    window_.menu->mnuEditAdd->setEnabled(true);
    if (!memberOfSelectedLine(MemberTexts::selectCallToDelete()))
        return;
    const int position = selectedLine();
    const StationLineParts station = StationLineParts::of(window_.lst1->item(position - 1)->text());
    const Dialogs::Button answer = window_.services().dialogs.message(
        &window_, MemberTexts::deleteTitle(), MemberTexts::deleteQuestion(station),
        Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, Dialogs::Button::Cancel);
    if (answer != Dialogs::Button::Yes)
        return;

    const MemberChange change = maintenance_.deleteStation(position, station.call);
    if (change.kind != MemberChange::Done) {
        refuseChange(change);
        return;
    }
    window_.netInfo->showMemberCount(roster().memberCount(), false);
    window_.setStatus(MemberTexts::recordDeleted());
    window_.showStatus();
    delete window_.lst1->takeItem(position - 1);
    // Nothing is selected after a delete: the next command needs a new choice of line.
    window_.lst1->setCurrentRow(-1);
    window_.lblChkins->setText(QString::number(window_.lst1->count()));
    if (selectedPosition == position)
        selectedPosition = 0;
    else if (selectedPosition > position)
        --selectedPosition;
    window_.Change_Caret();
}

void MemberEditor::mnuChgCall_Click()
{
    window_.menu->mnuChgCtl->setEnabled(true);
    const int h = memberOfSelectedLine(MemberTexts::selectCallToChange());
    if (!h)
        return;

    MemberEditorFrame &f = frame_;
    ChangeCallMode = true;
    f.lblMode->setText(QStringLiteral("CHANGE CALL"));
    f.txtCall->setEnabled(true);
    f.txtCall->setText(roster().slot(h).call);
    f.setOldCallCaption(true);
    f.TxtNew->show();
    f.LblNew->show();
    // While the change runs the check-in box hands the focus on to the new call: without
    // Cancel the operator could check nobody in before renaming someone.
    f.cmdCancel->show();
    // The focus moves before the name and QTH boxes hide, so it never passes through them.
    f.TxtNew->setFocus();
    f.lblName->hide();
    f.lblCS->hide();
    f.txtName->hide();
    f.TxtCS->hide();
}

// ---- File > Display Database

void MemberEditor::mnuFileDisplayDatabase_Click()
{
    const Dialogs::Button answer = window_.services().dialogs.message(
        &window_, MemberTexts::displayTitle(), MemberTexts::sortQuestion(),
        Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, Dialogs::Button::Cancel);
    if (answer == Dialogs::Button::Cancel)
        return;
    if (!sortWindow_)
        sortWindow_ = new frmSort(&window_);
    sortWindow_->showDatabase(roster(), answer == Dialogs::Button::Yes);
    sortWindow_->show();
    sortWindow_->raise();
    sortWindow_->activateWindow();
}

// ---- The boxes

void MemberEditor::txtCall_GotFocus()
{
    frame_.txtCall->setCaret(5, 35);
    // During a change of call sign the box holds the old call, which the operator may
    // correct: it keeps its text, and Save still changes the call sign.
    if (!ChangeCallMode)
        frame_.txtCall->clear();
}

void MemberEditor::txtCall_KeyDown(int keyCode, int)
{
    if (keyCode != Enter)
        return;
    upperCase(frame_.txtCall);
    if (!frame_.TxtNew->isHidden())
        frame_.TxtNew->setFocus();
    else
        frame_.txtName->setFocus();
}

void MemberEditor::txtCall_LostFocus()
{
    refuseInvalidCall(frame_.txtCall);
}

void MemberEditor::TxtNew_GotFocus()
{
    frame_.TxtNew->setCaret(5, 35);
    frame_.TxtNew->clear();
}

void MemberEditor::TxtNew_KeyDown(int keyCode, int)
{
    if (keyCode == Enter)
        upperCase(frame_.TxtNew);
}

int MemberEditor::TxtNew_KeyPress(int keyAscii)
{
    if (keyAscii != Backspace)
        frame_.cmdCancel->setEnabled(true);
    return CallKeyFilter(keyAscii);
}

void MemberEditor::TxtNew_LostFocus()
{
    refuseInvalidCall(frame_.TxtNew);
}

void MemberEditor::txtName_GotFocus()
{
    frame_.txtName->setCaret(5, 35);
    frame_.txtName->clear();
    frame_.cmdCancel->setEnabled(true);
}

void MemberEditor::txtName_KeyDown(int keyCode, int)
{
    if (keyCode == Enter)
        upperCase(frame_.txtName);
}

void MemberEditor::txtName_LostFocus()
{
    upperCase(frame_.txtName);
}

void MemberEditor::TxtCS_GotFocus()
{
    frame_.TxtCS->setCaret(5, 30);
}

void MemberEditor::TxtCS_KeyDown(int keyCode, int)
{
    if (keyCode == Enter)
        upperCase(frame_.TxtCS);
}

void MemberEditor::TxtCS_LostFocus()
{
    upperCase(frame_.TxtCS);
}

// ---- Helpers

void MemberEditor::upperCase(WideCaretLineEdit *box)
{
    const QString upper = box->text().toUpper();
    if (upper != box->text())
        box->setText(upper);
}

void MemberEditor::refuseInvalidCall(WideCaretLineEdit *box)
{
    upperCase(box);
    const QString call = box->text();
    if (call.isEmpty() || IsValidCall(call))
        return;
    window_.setStatus(StatusText::invalidCall(call));
    box->clear();
    window_.showStatus();
    window_.services().sounds.play(Sounds::ding());
    box->setCaret(5, 35);
    box->setFocus();
}

void MemberEditor::resetModeLabel()
{
    QLabel *mode = frame_.lblMode;
    QPalette palette = mode->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    mode->setPalette(palette);
    mode->setAutoFillBackground(true);
    mode->clear();
}

void MemberEditor::refuse(const QString &status)
{
    window_.setStatus(status);
    window_.showStatus();
    window_.services().sounds.play(Sounds::ding());
}

void MemberEditor::refuseChange(const MemberChange &change)
{
    switch (change.kind) {
    case MemberChange::InvalidCall:
        refuse(StatusText::invalidCall(change.call));
        break;
    case MemberChange::NotFound:
        window_.setStatus(MemberTexts::recordNotFound());
        window_.showStatus();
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
    const QString line = StationLine(roster().slot(slot));
    const QList<int> positions = maintenance_.positionsOf(slot);
    for (int position : positions)
        window_.lst1->item(position - 1)->setText(line);
    if (!positions.isEmpty())
        window_.session().SessionChanged = true;
}

int MemberEditor::memberOfSelectedLine(const QString &whenNoneSelected)
{
    const int position = selectedLine();
    if (!position) {
        refuse(whenNoneSelected);
        return 0;
    }
    const QString lineCall = StationLineParts::of(window_.lst1->item(position - 1)->text()).call;
    const int h = maintenance_.memberOfLine(position, lineCall);
    if (!h)
        refuse(MemberTexts::recordNotFound());
    return h;
}

int MemberEditor::selectedLine() const
{
    const QList<QListWidgetItem *> selected = window_.lst1->selectedItems();
    return selected.isEmpty() ? 0 : window_.lst1->row(selected.first()) + 1;
}
