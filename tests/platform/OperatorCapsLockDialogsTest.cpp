/*
 * Checks OperatorCapsLockDialogs, which wraps a Dialogs implementation and a KeyboardLocks. File
 * and font choosers must open under the Caps Lock state the operator had when the wrapper was
 * built, and the program's state must be back once they return. Message boxes must run with no
 * toggling at all. WatchingDialogs passes every call on to FakeDialogs' scripted answers, and
 * first records the Caps Lock state at the moment each dialog would open.
 */
#include "OperatorCapsLockDialogsTest.h"

#include "FakeDialogs.h"
#include "FakeKeyboardLocks.h"
#include "platform/OperatorCapsLockDialogs.h"

#include <QTest>

namespace {

// Scripted answers that also note the Caps Lock the operator typed under.
class WatchingDialogs : public FakeDialogs
{
public:
    // Holds a reference, so the locks must outlive this object.
    explicit WatchingDialogs(const KeyboardLocks &locks) : locks_(locks) {}

    std::optional<QString> openFileName(QWidget *parent, const QString &title, const QString &folder,
                                        const QString &filter) override
    {
        note();
        return FakeDialogs::openFileName(parent, title, folder, filter);
    }
    std::optional<QString> saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                        const QString &filter, const QString &defaultSuffix) override
    {
        note();
        return FakeDialogs::saveFileName(parent, title, proposedPath, filter, defaultSuffix);
    }
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override
    {
        note();
        return FakeDialogs::chooseFont(parent, initial);
    }
    Button message(QWidget *parent, const QString &title, const QString &text, Buttons buttons, Icon icon,
                   Button defaultButton) override
    {
        note();
        return FakeDialogs::message(parent, title, text, buttons, icon, defaultButton);
    }

    // One entry per dialog opened, in the order they were opened.
    QList<bool> capsWhileOpen;

private:
    void note() { capsWhileOpen.append(locks_.isOn(KeyboardLocks::Lock::CapsLock)); }
    const KeyboardLocks &locks_;
};

} // namespace

void OperatorCapsLockDialogsTest::choosersGetTheOperatorsCapsLock_data()
{
    QTest::addColumn<bool>("operatorCaps");   // as the operator had it before the program started
    QTest::addColumn<bool>("programCaps");    // as the program holds it when the chooser opens
    QTest::newRow("operator's off, program's on") << false << true;
    QTest::newRow("operator's on, program's on") << true << true;
    // The reverse case: the wrapper must switch Caps Lock on for the chooser and off again
    // afterwards.
    QTest::newRow("operator's on, program turned it off") << true << false;
}

void OperatorCapsLockDialogsTest::choosersGetTheOperatorsCapsLock()
{
    QFETCH(bool, operatorCaps);
    QFETCH(bool, programCaps);

    FakeKeyboardLocks locks;
    locks.capsLock = operatorCaps;
    WatchingDialogs inner(locks);
    // The scripted answers are used in order: the open chooser gets the path and the save chooser
    // gets none, as if cancelled; the font chooser is cancelled as well.
    inner.files = {QStringLiteral("/home/op/DORVA Net/Sessions/260317.txt"), std::nullopt};
    inner.fontAnswers = {std::nullopt};
    // Built after the operator's state is set and before the program's, so the wrapper records the
    // operator's state.
    OperatorCapsLockDialogs dialogs(inner, locks);
    setCapsLock(locks, programCaps);

    QCOMPARE(dialogs.openFileName(nullptr, QStringLiteral("Open"), QString(), QString()),
             std::optional<QString>(QStringLiteral("/home/op/DORVA Net/Sessions/260317.txt")));
    // After each chooser returns, Caps Lock is back to the program's state.
    QCOMPARE(locks.capsLock, programCaps);
    QCOMPARE(dialogs.saveFileName(nullptr, QStringLiteral("Save As"), QString(), QString(), QString()),
             std::optional<QString>());
    QCOMPARE(locks.capsLock, programCaps);
    QCOMPARE(dialogs.chooseFont(nullptr, QFont()), std::optional<QFont>());
    QCOMPARE(locks.capsLock, programCaps);

    // All three choosers opened under the operator's state, whatever the program held.
    QCOMPARE(inner.capsWhileOpen, (QList<bool>{operatorCaps, operatorCaps, operatorCaps}));
}

void OperatorCapsLockDialogsTest::messagesLeaveCapsLockAlone()
{
    FakeKeyboardLocks locks;
    WatchingDialogs inner(locks);
    inner.answers = {Dialogs::Button::Yes};
    OperatorCapsLockDialogs dialogs(inner, locks);
    setCapsLock(locks, true);
    // Clears the toggle made during setup, so only toggles made during the message would remain.
    locks.toggled.clear();

    QCOMPARE(dialogs.message(nullptr, QString(), QStringLiteral("Do you want to Save the Session?"),
                             Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Exclamation, Dialogs::Button::Cancel),
             Dialogs::Button::Yes);
    QCOMPARE(inner.capsWhileOpen, QList<bool>{true});
    QVERIFY(locks.toggled.isEmpty());
}
