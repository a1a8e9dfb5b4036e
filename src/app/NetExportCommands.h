#pragma once

#include "history/HistoryNet.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AppServices;
class MainMenu;
class NoticeBar;
#include "exports/NetReportWindow.h"
class QWidget;

// Reports > Net Report, File > Export ICS-309 and File > Export ADIF for the running net.
// The exports are made from the net as the history holds it: it is written to the
// history and read back there, on the history's thread; without a history, or when it
// cannot be reached, the net as the window holds it serves (it is the same net). Files
// are written whole, or not at all with the reason told, on a worker thread.
class NetExportCommands : public QObject
{
    Q_OBJECT
public:
    class Sources
    {
    public:
        MainMenu &menu;
        QWidget &window;
        // The running net in the history's terms, as the window holds it now.
        std::function<HistoryNet()> currentNet;
        // The net's name, as the window's caption gives it.
        QString netName;
        QString operatorCall;
        // Where what comes back later is told: a bar that never takes the keyboard.
        NoticeBar &notices;
    };

    NetExportCommands(AppServices &services, Sources sources, QObject *parent = nullptr);

    void showNetReport();
    void exportIcs309();
    void exportAdif();
    // At the net's end: its report is kept as a text file in the data folder
    // (net-reports/net-report-<start>.txt), so it can be sent afterwards. Returns the path,
    // empty when it could not be written (the reason then goes to the log).
    QString keepNetReport();
    static QString netReportFolder();

    NetReportWindow *netReportWindow() const { return reportWindow_; }

signals:
    // An export was written (or failed: `problem` says why), for tests and the status line.
    void exported(const QString &path, const QString &problem);

private:
    // Runs `use` with `live` as the history gives it back, whenever that is; every question
    // is asked before, so nothing that comes late takes the keys meant for the CALL box.
    void withHistoryNet(const HistoryNet &live, std::function<void(const HistoryNet &)> use);
    std::optional<QString> choosePath(const QString &title, const QString &suffix, const QString &filter);
    // Writes on a worker thread; a failure is told in the notice bar.
    void writeInBackground(const QString &title, const QString &path, std::function<QString()> write);

    AppServices &services_;
    Sources sources_;
    QPointer<NetReportWindow> reportWindow_;
};
