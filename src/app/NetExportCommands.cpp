/*
 * Wires the Net Report, ICS-309 and ADIF menu actions to exports of the running net. Each export
 * asks its questions first, on the window's thread. Then withHistoryNet saves the live net to the
 * history and reads it back on the history's thread, and hands the stored copy, or the live one,
 * to a callback. writeInBackground writes the file bytes on the global thread pool and brings the
 * outcome back as a notice and the exported signal. keepNetReport is the exception: it writes at
 * once, for the net's end.
 */
#include "NetExportCommands.h"

#include "AppServices.h"
#include "MainMenu.h"
#include "ProgramVersion.h"
#include "appearance/NoticeBar.h"
#include "exports/AdifWriter.h"
#include "exports/Ics309Csv.h"
#include "exports/Ics309Dialog.h"
#include "exports/Ics309Log.h"
#include "exports/Ics309Pdf.h"
#include "exports/NetReport.h"
#include "exports/NetReportWindow.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryService.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "platform/WholeFileWriter.h"
#include "sessions/SessionLogFile.h"
#include "sessions/SessionNaming.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>

NetExportCommands::NetExportCommands(AppServices &services, Sources sources, QObject *parent)
    : QObject(parent), services_(services), sources_(std::move(sources))
{
    connect(sources_.menu.netReport, &QAction::triggered, this, &NetExportCommands::showNetReport);
    connect(sources_.menu.exportIcs309, &QAction::triggered, this, &NetExportCommands::exportIcs309);
    connect(sources_.menu.exportAdif, &QAction::triggered, this, &NetExportCommands::exportAdif);
}

void NetExportCommands::withHistoryNet(const HistoryNet &live, std::function<void(const HistoryNet &)> use)
{
    // With no history the callback runs at once, synchronously, with the window's copy of the net.
    if (!services_.history) {
        use(live);
        return;
    }
    services_.history->run<std::optional<HistoryNet>>(
        [live](HistoryDatabase &database) -> std::optional<HistoryNet> {
            // A failed save and a failed read-back both give nullopt, which the reply turns into
            // the live net.
            if (!database.saveNet(live))
                return std::nullopt;
            return database.net(live.key);
        },
        // The window may be gone by the time the history answers.
        [self = QPointer<NetExportCommands>(this), live, use](const std::optional<HistoryNet> &stored) {
            if (self)
                use(stored ? *stored : live);
        });
}

void NetExportCommands::showNetReport()
{
    // Shown at once with the net as the window holds it; the history's copy follows into
    // the same window, which it neither raises nor activates.
    const HistoryNet live = sources_.currentNet();
    // The report window is made once and then reused. WA_DeleteOnClose deletes it on close, which
    // clears the QPointer, so the next call builds a new one.
    if (!reportWindow_) {
        reportWindow_ = new NetReportWindow(services_.dialogs, services_.clipboard, services_.clock, &sources_.window);
        reportWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    reportWindow_->setNet(live);
    reportWindow_->show();
    reportWindow_->raise();
    reportWindow_->activateWindow();
    // reportWindow_ is checked again in the reply because the operator may have closed the window
    // before the history answered.
    withHistoryNet(live, [this](const HistoryNet &net) {
        if (reportWindow_)
            reportWindow_->setNet(net);
    });
}

std::optional<QString> NetExportCommands::choosePath(const QString &title, const QString &suffix, const QString &filter)
{
    const QString folder = services_.folders.sessionFolder();
    SessionLogFile::ensureFolder(folder);
    const QString proposed = folder + SessionNaming::sessionName(services_.clock.now().date()) + suffix;
    const std::optional<QString> chosen =
        services_.dialogs.saveFileName(&sources_.window, title, proposed, filter, suffix.mid(suffix.lastIndexOf(u'.') + 1));
    if (!chosen)
        return std::nullopt;
    return FileName::withoutControlCharacters(*chosen);
}

void NetExportCommands::exportIcs309()
{
    const HistoryNet live = sources_.currentNet();
    const std::optional<Ics309Header> header = Ics309Dialog::ask(&sources_.window, services_.dialogs, services_.settings,
                                                                 live, sources_.netName, services_.clock.now());
    // A cancel in the header dialog ends the export before any path is asked for.
    if (!header)
        return;
    const std::optional<QString> path =
        choosePath(QStringLiteral("Export ICS-309"), QStringLiteral("-ics309.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (!path)
        return;
    withHistoryNet(live, [this, header = *header, path = *path](const HistoryNet &net) {
        // The same lines beside it as CSV, for a spreadsheet or the served agency's own log.
        const QString csvPath = QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".csv");
        const QList<Ics309Row> rows = Ics309Log::rowsOf(net, header);
        writeInBackground(QStringLiteral("Export ICS-309"), path, [path, csvPath, header, rows] {
            // The PDF is written first; when it fails, its reason is returned and the CSV is not
            // attempted.
            const QString pdf = Ics309Pdf::write(path, header, rows);
            if (!pdf.isEmpty())
                return pdf;
            return WholeFileWriter::write(csvPath, Ics309Csv::toBytes(rows));
        });
    });
}

void NetExportCommands::exportAdif()
{
    const HistoryNet live = sources_.currentNet();
    const std::optional<QString> path =
        choosePath(QStringLiteral("Export ADIF"), QStringLiteral(".adi"), QStringLiteral("ADIF files (*.adi)"));
    if (!path)
        return;
    withHistoryNet(live, [this, path = *path](const HistoryNet &net) {
        AdifStation station;
        // The station call is the net's net control call, or the operator's call when that is
        // empty. The operator call falls back the other way, so either call alone fills both.
        station.stationCall = net.netControlCall.isEmpty() ? sources_.operatorCall : net.netControlCall;
        station.operatorCall = sources_.operatorCall.isEmpty() ? station.stationCall : sources_.operatorCall;
        station.programVersion = QString::fromLatin1(ProgramVersion);
        // The bytes are built here on the window's thread; only the file write goes to the worker.
        const QByteArray bytes = AdifWriter::toBytes(net, station, services_.clock.now());
        writeInBackground(QStringLiteral("Export ADIF"), path, [path, bytes] { return WholeFileWriter::write(path, bytes); });
    });
}

QString NetExportCommands::netReportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kestrelo-net/net-reports/");
}

QString NetExportCommands::keepNetReport()
{
    HistoryNet net = sources_.currentNet();
    // A net with no check-ins and no unknown calls leaves no report, and the path returned is
    // empty.
    if (net.checkins.isEmpty() && net.unknownCalls.isEmpty())
        return {};
    net.endedAt = services_.clock.now();
    const QString folder = netReportFolder();
    QDir().mkpath(folder);
    // A net started at 19:30 local time gives net-report-yyyyMMdd-1930.txt, so two nets started in
    // the same minute share one name.
    const QString path = folder + QStringLiteral("net-report-") + net.startedAt.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmm"))
        + QStringLiteral(".txt");
    // A small file, written once as the program ends: the window is going away anyway.
    const QString problem = WholeFileWriter::write(path, NetReport::text(net, net.endedAt).toUtf8());
    if (!problem.isEmpty()) {
        qWarning("Net report not kept: %s", qUtf8Printable(problem));
        return {};
    }
    return path;
}

void NetExportCommands::writeInBackground(const QString &title, const QString &path, std::function<QString()> write)
{
    QPointer<NetExportCommands> self(this);
    // The task captures copies only. write runs on a pool thread, so it must touch no widget and
    // no member of this object.
    QThreadPool::globalInstance()->start([self, title, path, write] {
        const QString problem = write();
        // The reply is posted to qApp's thread, and self is checked there because this object may
        // be destroyed while the file is being written.
        QMetaObject::invokeMethod(qApp, [self, title, path, problem] {
            if (!self)
                return;
            // Told where it takes no key: the operator may be typing calls by now.
            if (!problem.isEmpty()) {
                self->sources_.notices.showWarning(QStringLiteral("%1: the net could not be exported to %2. %3")
                                                       .arg(title, QDir::toNativeSeparators(path), problem));
            }
            // exported is emitted on success and on failure alike; an empty problem means the file
            // was written.
            emit self->exported(path, problem);
        });
    });
}
