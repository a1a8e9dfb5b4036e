/*
 * Implements the SessionWindow calls on plain Qt widgets held in a Controls record: station lines
 * are read from and shown in the list, the check-in count follows the list's row count, and the
 * net-control heading and caption can be swapped for an alternate and restored.
 */
#include "WidgetSessionWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QWidget>

// The two callables are stored and run on each call, not once, so they see state that changes
// after construction.
WidgetSessionWindow::WidgetSessionWindow(Controls controls, std::function<QString()> netControlCall,
                                         std::function<void()> returnToCheckin)
    : controls_(controls), netControlCall_(std::move(netControlCall)), returnToCheckin_(std::move(returnToCheckin))
{
}

QWidget *WidgetSessionWindow::dialogParent()
{
    return controls_.window;
}

// Lines come back in row order, one per list item.
QStringList WidgetSessionWindow::stationLines() const
{
    QStringList lines;
    for (int row = 0; row < controls_.stations->count(); ++row)
        lines.append(controls_.stations->item(row)->text());
    return lines;
}

// The old rows are cleared first, so the list holds exactly the given lines.
void WidgetSessionWindow::showStations(const QStringList &lines)
{
    QListWidget *list = controls_.stations;
    list->clear();
    list->addItems(lines);
    // As after a check-in, the last lines stay in sight.
    if (list->count() > 0)
        list->scrollToItem(list->item(list->count() - 1));
    // The count shown is the rows now in the list, so an empty list shows 0.
    controls_.checkins->setText(QString::number(list->count()));
}

QString WidgetSessionWindow::netControlCall() const
{
    return netControlCall_();
}

// Only the first call in a run saves the current heading and caption; later calls overwrite just
// the shown text, so restoring still brings back what was there before any alternate.
void WidgetSessionWindow::showAlternateNetControl(const QString &caption)
{
    if (!alternateShown_) {
        ownHeading_ = controls_.netControlHeading->text();
        ownCaption_ = controls_.netControl->text();
        alternateShown_ = true;
    }
    controls_.netControlHeading->setText(alternateHeading());
    controls_.netControl->setText(caption);
}

// Nothing is saved before the first alternate, so a call without one leaves the labels as they
// are.
void WidgetSessionWindow::showOwnNetControl()
{
    if (!alternateShown_)
        return;
    controls_.netControlHeading->setText(ownHeading_);
    controls_.netControl->setText(ownCaption_);
    alternateShown_ = false;
}

QString WidgetSessionWindow::windowCaption() const
{
    return controls_.window->windowTitle();
}

void WidgetSessionWindow::setWindowCaption(const QString &caption)
{
    controls_.window->setWindowTitle(caption);
}

void WidgetSessionWindow::returnToCheckin()
{
    returnToCheckin_();
}
