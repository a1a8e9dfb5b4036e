/*
 * Asks the operator where to save the running net's stations as CSV, proposing the session folder
 * and the day's session name. It then writes the bytes NetCsv makes, in one piece. A cancel
 * returns false without writing anything; a write failure is shown in a critical message and also
 * returns false.
 */
#include "NetCsvExport.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "platform/WholeFileWriter.h"
#include "sessions/SessionLogFile.h"
#include "sessions/SessionNaming.h"

#include <QDir>

NetCsvExport::NetCsvExport(Dialogs &dialogs, const Clock &clock, Folders folders)
    : dialogs_(dialogs), clock_(clock), folders_(std::move(folders))
{
}

bool NetCsvExport::run(QWidget *parent, const QList<NetCsvRow> &rows, const QList<FlagMeaning> &flags)
{
    const QString folder = folders_.sessionFolder();
    // Without the folder the chooser still opens, wherever it can.
    SessionLogFile::ensureFolder(folder);
    const QString proposed = folder + SessionNaming::sessionName(clock_.now().date()) + QStringLiteral(".csv");
    const std::optional<QString> chosen =
        dialogs_.saveFileName(parent, title(), proposed, filter(), QStringLiteral("csv"));
    if (!chosen)
        return false;

    // Control characters are stripped from the chosen name first, so the path that is written and
    // the path named in a failure message are the same cleaned name.
    const QString path = FileName::withoutControlCharacters(*chosen);
    const QString reason = WholeFileWriter::write(path, NetCsv::toBytes(rows, flags));
    if (!reason.isEmpty()) {
        dialogs_.message(parent, title(),
                         QStringLiteral("The stations could not be exported to %1.\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason),
                         Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
    }
    return reason.isEmpty();
}
