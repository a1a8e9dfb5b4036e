/*
 * Adapts the main window to the session log commands by passing each call to the stations panel,
 * NET INFO or the window's own title. The net control call and the way back to check-in are kept
 * as they were given when it was built.
 */
#include "MainWindowSessionView.h"

#include "NetInfoPanel.h"
#include "checkin/StationsPanel.h"

#include <QWidget>

MainWindowSessionView::MainWindowSessionView(QWidget &window, StationsPanel &stations, NetInfoPanel &netInfo,
                                             QString netControlCall, std::function<void()> returnToCheckin)
    : window_(window), stations_(stations), netInfo_(netInfo), netControlCall_(std::move(netControlCall)),
      returnToCheckin_(std::move(returnToCheckin))
{
}

QStringList MainWindowSessionView::stationLines() const
{
    QStringList lines;
    // Positions run from 1 to lineCount() inclusive, so an empty panel gives an empty list.
    for (int position = 1; position <= stations_.lineCount(); ++position)
        lines.append(stations_.lineText(position));
    return lines;
}

void MainWindowSessionView::showStations(const QStringList &lines)
{
    stations_.replaceLines(lines);
}

void MainWindowSessionView::showAlternateNetControl(const QString &caption)
{
    netInfo_.showAlternateNetControl(caption);
}

void MainWindowSessionView::showOwnNetControl()
{
    netInfo_.showOwnNetControl();
}

QString MainWindowSessionView::windowCaption() const
{
    return window_.windowTitle();
}

void MainWindowSessionView::setWindowCaption(const QString &caption)
{
    window_.setWindowTitle(caption);
}
