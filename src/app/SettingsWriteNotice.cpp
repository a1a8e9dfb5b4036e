/*
 * Registers tell() as the settings store's write-failure handler for this object's lifetime, and
 * shows one warning that names the file path.
 */
#include "SettingsWriteNotice.h"

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QDir>

SettingsWriteNotice::SettingsWriteNotice(SettingsStore &store, Dialogs &dialogs)
    : store_(store), dialogs_(dialogs)
{
    store_.setWriteFailureHandler([this] { tell(); });
}

SettingsWriteNotice::~SettingsWriteNotice()
{
    // Clearing the handler stops the store from calling into this object once it is destroyed.
    store_.setWriteFailureHandler({});
}

QString SettingsWriteNotice::text(const QString &filePath)
{
    return QStringLiteral("The settings could not be saved to\n%1\n\n"
                          "What this run stores is not kept: this net's figures for the monthly report, "
                          "the operator's name, the options and the window's styles. "
                          "Make sure that folder can be written to and that DORVA.ini in it is a file; "
                          "until then, note the month's figures by hand.")
        .arg(QDir::toNativeSeparators(filePath));
}

void SettingsWriteNotice::tell()
{
    // Later failures in the same run stay silent. told_ is set before the message, so a failure
    // raised while the message is up is not told twice.
    if (told_)
        return;
    told_ = true;
    dialogs_.message(nullptr, QString(), text(store_.filePath()), Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation,
                     Dialogs::Button::Ok);
}
