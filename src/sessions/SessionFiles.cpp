/*
 * Runs File > Open, Save and Save As against session logs. SessionWindow provides the stations
 * lines and the caption, CheckinSession's sessionChanged says whether anything needs writing, and
 * Dialogs shows choosers and messages. Save falls back to Save As when there is no log path yet,
 * or when the changed net came from a partly read log. Both end in writeLog, the only place that
 * records logPath_ and clears sessionChanged and saveFailed_. Open may first ask to save, then
 * reads the chosen log and hands it to showOpened, and every command returns to check-in
 * afterwards.
 */
#include "SessionFiles.h"

#include "SessionLog.h"
#include "SessionLogFile.h"
#include "SessionNaming.h"
#include "SessionWindow.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "roster/CheckinSession.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The first word of the name, two spaces and the call, from a line " CALL NAME QTH".
QString netControlCaptionOf(const QString &line)
{
    // Empty words are dropped, so the line's leading space is ignored. A line with fewer than two
    // words gives empty text for the missing ones.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.value(1) + QStringLiteral("  ") + words.value(0);
}

QString callOf(const QString &line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
}

} // namespace

SessionFiles::SessionFiles(SessionWindow &window, CheckinSession &session, Dialogs &dialogs, const Clock &clock,
                           Folders folders, QObject *parent)
    : QObject(parent), window_(window), session_(session), dialogs_(dialogs), clock_(clock),
      folders_(std::move(folders))
{
}

bool SessionFiles::save()
{
    // Without a log yet, or with changes to one only partly read, Save is Save As; its
    // cancel cancels the Save too.
    if (logPath_.isEmpty() || (session_.sessionChanged && isPartlyRead(logPath_)))
        return saveAs();
    // An unchanged net counts as saved without touching the disk.
    const bool saved = !session_.sessionChanged || writeLog(logPath_);
    window_.returnToCheckin();
    return saved;
}

bool SessionFiles::saveAs()
{
    QString folder = folders_.sessionFolder();
    SessionNaming::ensureTrailingSlash(folder);
    // The folder is made before the chooser opens in it. If it cannot be made, no chooser is shown
    // and the command counts as a failed save.
    if (const QString reason = SessionLogFile::ensureFolder(folder); !reason.isEmpty()) {
        saveFailed_ = true;
        tellFailure(QStringLiteral("The session log could not be saved.\n\n%1\n\nThe net is kept, still unsaved.")
                        .arg(reason));
        window_.returnToCheckin();
        return false;
    }
    const QString proposed = folder + SessionNaming::sessionName(clock_.now().date()) + QStringLiteral(".txt");
    std::optional<QString> chosen = dialogs_.saveFileName(window_.dialogParent(), QStringLiteral("Save As"), proposed,
                                                          logFilter(), QStringLiteral("txt"));
    // Control characters are stripped from the chosen name before it is compared or written.
    if (chosen)
        chosen = FileName::withoutControlCharacters(*chosen);
    // The partly read log is refused even when the net is unchanged, and it is compared by
    // QFileInfo rather than as text.
    if (chosen && isPartlyRead(*chosen)) {
        dialogs_.message(window_.dialogParent(), sessionTitle(),
                         QStringLiteral("%1 was only partly read when it was opened: saving over it would lose the "
                                        "station lines that are not listed.\n\nChoose another name. The net is "
                                        "kept, still unsaved.")
                             .arg(QFileInfo(*chosen).fileName()),
                         Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation, Dialogs::Button::Ok);
        window_.returnToCheckin();
        return false;
    }
    // A cancelled chooser leaves chosen empty, so nothing is written and false is returned.
    const bool saved = chosen && writeLog(*chosen);
    window_.returnToCheckin();
    return saved;
}

bool SessionFiles::isPartlyRead(const QString &path) const
{
    // With no partly read log, the empty check answers false before any file is looked at.
    return !partlyReadLog_.isEmpty() && QFileInfo(path) == QFileInfo(partlyReadLog_);
}

bool SessionFiles::writeLog(const QString &path)
{
    // The log takes today's date, not the date of a log that was opened.
    const SessionLog log{SessionLog::dateText(clock_.now().date()), window_.stationLines()};
    if (const QString reason = SessionLogFile::write(path, log); !reason.isEmpty()) {
        saveFailed_ = true;
        tellFailure(QStringLiteral("The session log could not be saved to %1.\n\n%2\n\nThe net is kept, still unsaved.")
                        .arg(nativePath(path), reason));
        return false;
    }
    // Only a successful write records the path and marks the net unchanged. A failure leaves both
    // as they were and sets saveFailed_.
    logPath_ = path;
    saveFailed_ = false;
    session_.sessionChanged = false;
    window_.setWindowCaption(SessionNaming::captionShowingLog(window_.windowCaption(), QFileInfo(path).fileName()));
    emit saved();
    return true;
}

bool SessionFiles::open()
{
    // With unsaved changes, a cancel or a failed save in askToSave ends Open before the chooser is
    // shown.
    if (session_.sessionChanged && !askToSave())
        return false;
    const std::optional<QString> chosen = dialogs_.openFileName(window_.dialogParent(), QStringLiteral("Open"),
                                                                folders_.sessionFolder(), logFilter());
    if (!chosen) {
        window_.returnToCheckin();
        return false;
    }
    const SessionLogReading reading = SessionLogFile::read(*chosen);
    if (!reading.ok()) {
        tellFailure(QStringLiteral("%1 could not be opened as a session log.\n\n%2\n\nThe stations list is unchanged.")
                        .arg(nativePath(*chosen), reading.error));
        window_.returnToCheckin();
        return false;
    }
    showOpened(*chosen, reading);
    window_.returnToCheckin();
    return true;
}

bool SessionFiles::askToSave()
{
    switch (dialogs_.message(window_.dialogParent(), sessionTitle(), saveQuestion(), Dialogs::Buttons::YesNoCancel,
                             Dialogs::Icon::Exclamation, Dialogs::Button::Cancel)) {
    // Yes goes through save, which may turn into Save As and its chooser. The caller goes on only
    // once the net is written.
    case Dialogs::Button::Yes:
        return save();
    case Dialogs::Button::No:
        return true;
    // Cancel, or any answer other than Yes or No, ends here.
    default:
        window_.returnToCheckin();
        return false;
    }
}

void SessionFiles::showOpened(const QString &path, const SessionLogReading &reading)
{
    const QStringList &stations = reading.log.stations;
    // The session's stations are restored before the window shows them. stationsReplaced is
    // emitted only after NET CONTROL is updated too.
    session_.restoreStations(stations);
    window_.showStations(stations);
    // When the first line's call differs from this station's net control call, NET CONTROL shows
    // that station as "NAME  CALL". An empty log or a matching call shows the station's own net
    // control.
    if (!stations.isEmpty() && callOf(stations.constFirst()) != window_.netControlCall())
        window_.showAlternateNetControl(netControlCaptionOf(stations.constFirst()));
    else
        window_.showOwnNetControl();
    emit stationsReplaced();
    logPath_ = path;
    // Any unread line marks this log as partly read. Opening a complete log clears the mark, so
    // the earlier partly read log may then be chosen again.
    partlyReadLog_ = reading.unreadLines > 0 ? path : QString();
    window_.setWindowCaption(SessionNaming::captionShowingLog(window_.windowCaption(), QFileInfo(path).fileName()));

    if (reading.complete())
        return;
    // With unread lines, only the counted ones were read. For example, a count of 3 and 2 unread
    // lines reads "counts 3 check-ins but holds 5 station lines: only the first 3 are listed."
    // Otherwise every line the log holds is listed.
    const QString shown = reading.unreadLines > 0
        ? QStringLiteral("only the first %1 are listed.").arg(reading.declaredCount)
        : QStringLiteral("the %1 it holds are listed.").arg(stations.size());
    dialogs_.message(window_.dialogParent(), sessionTitle(),
                     QStringLiteral("%1 counts %2 check-ins but holds %3 station lines: %4")
                         .arg(QFileInfo(path).fileName()).arg(reading.declaredCount)
                         .arg(stations.size() + reading.unreadLines).arg(shown),
                     Dialogs::Buttons::Ok, Dialogs::Icon::Information, Dialogs::Button::Ok);
}

void SessionFiles::tellFailure(const QString &text)
{
    dialogs_.message(window_.dialogParent(), sessionTitle(), text, Dialogs::Buttons::Ok, Dialogs::Icon::Critical,
                     Dialogs::Button::Ok);
}
