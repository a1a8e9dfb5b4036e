/*
 * Asks the end-of-run questions through the platform dialogs and writes the settings that follow
 * from the answers, each group of writes inside one SettingsStore::Batch. ask() maps the dialog's
 * buttons to Answer, with Cancel as the default. askSaveSession and handleFailure both turn Cancel
 * into false, so the caller keeps the program running.
 */
#include "ProgramEnd.h"

#include "AppServices.h"
#include "platform/Dialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/SettingsStore.h"
#include "report/MonthlyTallies.h"
#include "appearance/Appearance.h"

ProgramEnd::ProgramEnd(AppServices &services, Appearance &appearance)
    : services_(services), appearance_(appearance)
{
}

ProgramEnd::Answer ProgramEnd::ask(QWidget *parent, const QString &title)
{
    switch (services_.dialogs.message(parent, title, saveQuestion(), Dialogs::Buttons::YesNoCancel,
                                      Dialogs::Icon::Exclamation, Dialogs::Button::Cancel)) {
    case Dialogs::Button::Yes:
        return Answer::Yes;
    case Dialogs::Button::No:
        return Answer::No;
    // Any other result, such as a dialog closed without pressing a button, counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

bool ProgramEnd::askSaveSession(QWidget *parent, int checkins, int traffic)
{
    const Answer answer = ask(parent, QStringLiteral("SAVE SESSION"));
    // Cancel and No both leave netCounted_ false, so it reflects only the latest answer.
    netCounted_ = answer == Answer::Yes;
    if (netCounted_)
        addNetToMonth(services_.settings, checkins, traffic);
    return answer != Answer::Cancel;
}

void ProgramEnd::unload()
{
    setCapsLock(services_.locks, false);
    // The batch lives until the method returns, so the appearance and the marker are written out
    // together.
    const SettingsStore::Batch batch(services_.settings);
    appearance_.save(services_.settings);
    // Written last, so a second run that finds it also finds every style key.
    if (services_.settings.readSetting(QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty())
        services_.settings.writeSetting(QStringLiteral("First"), QStringLiteral("Firstime"), QStringLiteral("FALSE"));
}

bool ProgramEnd::handleFailure(QWidget *parent, const QString &description, int checkins, int traffic)
{
    services_.dialogs.message(parent, QString(), description, Dialogs::Buttons::Ok, Dialogs::Icon::Critical,
                              Dialogs::Button::Ok);
    const Answer answer = ask(parent, QString());
    if (answer == Answer::Yes) {
        const SettingsStore::Batch batch(services_.settings);
        addNetToMonth(services_.settings, checkins, traffic);
        appearance_.saveScreenAndForm(services_.settings);
    }
    return answer != Answer::Cancel;
}
