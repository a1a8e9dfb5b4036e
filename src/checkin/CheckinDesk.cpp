/*
 * Drives the check-in call box. Each entry is parsed with the club's rules and handed to the
 * session, and its outcome is shown through the status label, sounds, the station list or the
 * search lists. Key presses and focus from the box, and clear requests from the search panel,
 * arrive through signals connected in the constructor. The desk reports back with entered,
 * flagsTyped, callBoxFocused and searchCleared. keepStatus_ lets one status survive the start of
 * the next entry, and idAlertRunning_ stops showStatus from revealing the label.
 */
#include "CheckinDesk.h"

#include "flags/CheckinEntry.h"
#include "roster/CheckinOptions.h"
#include "CheckinPanel.h"
#include "roster/CheckinSession.h"
#include "roster/MemberRecord.h"
#include "SearchResultsPanel.h"
#include "StationsPanel.h"
#include "roster/StatusText.h"
#include "widgets/WideCaretLineEdit.h"
#include "platform/Sounds.h"

#include <QAccessible>
#include <QLabel>

CheckinDesk::CheckinDesk(CheckinSession &session, CheckinPanel &checkin, StationsPanel &stations,
                         SearchResultsPanel &search, Sounds &sounds, const CheckinOptions &options, QObject *parent)
    : QObject(parent), session_(session), checkin_(checkin), stations_(stations), search_(search), sounds_(sounds),
      options_(options)
{
    WideCaretLineEdit *box = checkin_.callBox();
    connect(box, &WideCaretLineEdit::keyPressed, this, &CheckinDesk::onCallBoxKey);
    connect(box, &WideCaretLineEdit::gotFocus, this, &CheckinDesk::onCallBoxFocused);
    connect(&search_, &SearchResultsPanel::clearRequested, this, &CheckinDesk::clearSearchResults);
}

void CheckinDesk::onCallBoxKey(int key)
{
    // While an add waits for its call, any key in the box enters what stands there.
    const bool enter = WideCaretLineEdit::isEnterKey(key);
    if (!enter && !session_.addPending)
        return;
    enterCall();
    // Enter beeps, as in any text box, unless the operator switched the beep off.
    if (enter && options_.enterKeyDing)
        sounds_.beep();
}

void CheckinDesk::enterCall()
{
    // keepStatus_ is cleared after a listed, duplicate, unknown or refused entry, but not after an
    // invalid one.
    if (!keepStatus_)
        setStatus(QString());

    WideCaretLineEdit *box = checkin_.callBox();
    const CheckinEntry entry = CheckinEntry::parse(box->text(), club_);
    // A parsing problem stops the entry here, before the session sees it.
    if (!entry.problem.isEmpty()) {
        refuseEntry(entry.problem);
        return;
    }
    const CheckinOutcome outcome = session_.enter(entry.call);
    // The box is emptied for every outcome the session returns, unlike a refused entry.
    box->clear();
    // An invalid call is reported here, because showOutcome does nothing for it. It still emits
    // entered.
    if (outcome.kind == CheckinOutcome::Invalid) {
        setStatus(StatusText::invalidCall(outcome.call));
        showStatus();
        sounds_.play(Sounds::ding());
        showWideCaret();
        emit entered(outcome);
        return;
    }
    showOutcome(outcome);
    keepStatus_ = false;
    showWideCaret();
    emit entered(outcome);
    // entered goes out before flagsTyped, so listeners see the entry before its flags.
    if (entry.hasFlags())
        followTypedFlags(outcome, entry.flags);
}

void CheckinDesk::refuseEntry(const QString &problem)
{
    // The typed text stays in the box, so the operator mends it rather than types it again.
    setStatus(StatusText::notice(problem));
    showStatus();
    sounds_.play(Sounds::ding());
    keepStatus_ = false;
    showWideCaret();
}

void CheckinDesk::followTypedFlags(const CheckinOutcome &outcome, const StationFlags &flags)
{
    int position = 0;
    // Positions count from one in the check-in order. A slot at index 2 gives 3, and a slot
    // missing from the order gives -1 + 1 = 0, so nothing is emitted.
    if (outcome.kind == CheckinOutcome::Listed || outcome.kind == CheckinOutcome::Duplicate)
        position = int(session_.checkinOrder.indexOf(outcome.slot)) + 1;
    if (position > 0) {
        emit flagsTyped(position, flags);
    } else if (outcome.kind == CheckinOutcome::Unknown) {
        addToStatus(QStringLiteral("FLAGS KEPT ONLY FOR LISTED STATIONS"));
    }
}

void CheckinDesk::enterCall(const QString &call)
{
    // The call goes through the box, so it takes the same parsing and status path as typed text.
    checkin_.callBox()->setText(call);
    enterCall();
}

void CheckinDesk::showOutcome(const CheckinOutcome &outcome)
{
    switch (outcome.kind) {
    case CheckinOutcome::Duplicate:
        setStatus(StatusText::duplicate());
        sounds_.play(Sounds::ding());
        // A duplicate returns focus to the box for the next call.
        checkin_.callBox()->setFocus();
        showStatus();
        break;
    case CheckinOutcome::Listed:
        appendStation(outcome.slot);
        // A listed station ends a pending add. A write error is still shown even though the
        // station was listed.
        session_.addPending = false;
        if (!outcome.writeError.isEmpty()) {
            setStatus(StatusText::fileError(outcome.writeError));
            showStatus();
        }
        break;
    case CheckinOutcome::Unknown:
        showUnknown(outcome);
        break;
    case CheckinOutcome::Invalid:
        break;
    }
}

void CheckinDesk::showUnknown(const CheckinOutcome &outcome)
{
    setStatus(StatusText::notFound(outcome.call));
    showStatus();
    sounds_.play(Sounds::tada());
    search_.addUnknown(outcome.call, outcome.suggestions.calls);
    // The search lists follow the lists' size as restored at start-up (10 when none is stored).
    search_.setListPointSize(searchListPoints_);
    // The panel flashes only when the suggestions reached the end and the operator allows
    // flashing.
    if (outcome.suggestions.reachedEnd && options_.windowFlash)
        search_.flash();
}

void CheckinDesk::appendStation(int slot)
{
    stations_.appendLine(stationLine(session_.roster().slot(slot)));
}

void CheckinDesk::clearCall()
{
    checkin_.callBox()->clear();
}

void CheckinDesk::focusCallBox()
{
    checkin_.callBox()->setFocus();
}

void CheckinDesk::showWideCaret()
{
    checkin_.callBox()->setCaret(5, 95);
}

void CheckinDesk::onCallBoxFocused()
{
    showWideCaret();
    emit callBoxFocused();
}

void CheckinDesk::setStatus(const QString &text)
{
    QLabel *status = checkin_.statusLabel();
    status->setText(text);
    if (!text.isEmpty()) {
        // Screen readers announce the new status as the label's changed name.
        status->setAccessibleName(trimSpaces(text.trimmed()));
        QAccessibleEvent event(status, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CheckinDesk::showStatus()
{
    // While the ID alert runs, the text is still set but the label's visibility is left alone.
    if (!idAlertRunning_)
        checkin_.statusLabel()->setVisible(true);
}

void CheckinDesk::addToStatus(const QString &words)
{
    const QString shown = checkin_.statusLabel()->text().trimmed();
    // With "A" already shown, adding "B" gives "A   B". An empty label shows just the new words.
    setStatus(shown.isEmpty() ? words : shown + QStringLiteral("   ") + words);
    showStatus();
}

void CheckinDesk::showStatusAlways()
{
    // Unlike showStatus, this shows the label even while the ID alert runs.
    checkin_.statusLabel()->setVisible(true);
}

void CheckinDesk::clearSearchResults()
{
    search_.clearLists();
    // Clearing the lists also ends any pending add.
    session_.addPending = false;
    if (!checkin_.statusLabel()->text().isEmpty())
        setStatus(QString());
    checkin_.callBox()->setFocus();
    emit searchCleared();
}

void CheckinDesk::restoreUnknowns(const QStringList &calls)
{
    // A shared net shown anew for another station's entry: the look-alikes the operator
    // is reading stay while the UNKNOWN list is as it was.
    if (!calls.isEmpty() && search_.shownUnknowns() == calls)
        return;
    // Otherwise the lists are rebuilt from the calls alone, without look-alikes. An empty list
    // simply leaves them cleared.
    search_.clearLists();
    for (const QString &call : calls)
        search_.addUnknown(call, {});
    search_.setListPointSize(searchListPoints_);
}
