/*
 * Wraps the stations QListWidget, mapping positions counted from 1 onto rows counted from 0. Each
 * line's marks are kept in item data roles, which StationLineDelegate paints and which
 * setLineMarks and readMarksOut turn into the line's accessible text. Every change of the number
 * of lines ends in countChanged. An event filter on the list and its viewport turns right presses
 * and the menu keys into pressed.
 */
#include "StationsPanel.h"

#include "StationLineDelegate.h"
#include "StationLineMarks.h"

#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>

StationsPanel::StationsPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("STATIONS IN THE NET"), parent)
{
    setObjectName(QStringLiteral("FraStations"));
    stationsList_ = new QListWidget(this);
    stationsList_->setObjectName(QStringLiteral("lst1"));
    stationsList_->setAccessibleName(QStringLiteral("Stations in the net"));
    // Reachable with Tab, so a screen reader user can pick a station.
    stationsList_->setFocusPolicy(Qt::StrongFocus);
    // Every line has the same height; without this each new line lays out the whole list.
    stationsList_->setUniformItemSizes(true);
    stationsList_->setItemDelegate(new StationLineDelegate(stationsList_));

    connect(stationsList_, &QListWidget::itemClicked, this, &StationsPanel::lineClicked);
    // Only a real row while the list has the focus counts. clearSelection and removeLine set row
    // -1, and rows changed from code while the focus is elsewhere stay silent.
    connect(stationsList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && stationsList_->hasFocus())
            emit lineSelected();
    });
    stationsList_->setAccessibleDescription(
        QStringLiteral("Press the menu key or Shift+F10 for the commands on the selected station"));
    // Mouse presses arrive at the viewport and keys at the list itself, so both are filtered.
    stationsList_->viewport()->installEventFilter(this);
    stationsList_->installEventFilter(this);
}

void StationsPanel::appendLine(const QString &text)
{
    stationsList_->addItem(text);
    showNewestLines();
}

void StationsPanel::replaceLines(const QStringList &lines)
{
    stationsList_->clear();
    stationsList_->addItems(lines);
    showNewestLines();
}

void StationsPanel::showNewestLines()
{
    const int count = stationsList_->count();
    if (count > 4)
        stationsList_->scrollToItem(stationsList_->item(count - 4), QAbstractItemView::PositionAtTop);
    emit countChanged(count);
}

int StationsPanel::lineCount() const
{
    return stationsList_->count();
}

QString StationsPanel::lineText(int position) const
{
    // Position 0, or one past the end, has no item and gives an empty text.
    const QListWidgetItem *line = stationsList_->item(position - 1);
    return line ? line->text() : QString();
}

void StationsPanel::setLineText(int position, const QString &text)
{
    if (QListWidgetItem *line = stationsList_->item(position - 1)) {
        line->setText(text);
        // Keeps the read-out text in step with the new text when the line has marks.
        readMarksOut(line);
    }
}

void StationsPanel::removeLine(int position)
{
    // An out-of-range position takes nothing, and deleting a null item does nothing.
    delete stationsList_->takeItem(position - 1);
    // Nothing is selected after a removal: the next command needs a new choice of line.
    stationsList_->setCurrentRow(-1);
    emit countChanged(stationsList_->count());
}

void StationsPanel::clear()
{
    stationsList_->clear();
    emit countChanged(0);
}

int StationsPanel::selectedLine() const
{
    const QList<QListWidgetItem *> selected = stationsList_->selectedItems();
    return selected.isEmpty() ? 0 : stationsList_->row(selected.first()) + 1;
}

void StationsPanel::setLineMarks(int position, const StationLineMarks &marks, const ClubFlags &club)
{
    QListWidgetItem *line = stationsList_->item(position - 1);
    if (!line)
        return;
    // Empty marks clear all three roles, so the line is painted plainly and read by its text
    // alone.
    if (marks.isEmpty()) {
        line->setData(StationLineDelegate::MarksRole, QVariant());
        line->setData(StationLineDelegate::MarkWordsRole, QVariant());
        line->setData(Qt::AccessibleTextRole, QVariant());
        return;
    }
    line->setData(StationLineDelegate::MarksRole, QVariant::fromValue(marks));
    line->setData(StationLineDelegate::MarkWordsRole, marks.words(club));
    readMarksOut(line);
}

void StationsPanel::readMarksOut(QListWidgetItem *line)
{
    const QString words = line->data(StationLineDelegate::MarkWordsRole).toString();
    // Without mark words, the accessible text is left as it is.
    if (!words.isEmpty())
        line->setData(Qt::AccessibleTextRole, line->text().trimmed() + QStringLiteral(": ") + words);
}

StationLineMarks StationsPanel::lineMarks(int position) const
{
    const QListWidgetItem *line = stationsList_->item(position - 1);
    // A line without marks yields a default StationLineMarks, which isEmpty.
    return line ? line->data(StationLineDelegate::MarksRole).value<StationLineMarks>() : StationLineMarks();
}

void StationsPanel::clearSelection()
{
    stationsList_->clearSelection();
    // Both the selection and the current row are cleared, so selectedLine gives 0 and the row
    // signal sees -1.
    stationsList_->setCurrentRow(-1);
}

bool StationsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stationsList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Every press is reported first. Returning true for a right press keeps the list from
        // selecting under it, while a left press goes on to select.
        emit pressed(mouse->button(), mouse->globalPosition().toPoint());
        // A right press opens the Edit menu and does not select a line.
        return mouse->button() == Qt::RightButton;
    }
    if (watched == stationsList_ && event->type() == QEvent::KeyPress) {
        // The keyboard's way to the commands a right press offers.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            const QListWidgetItem *current = stationsList_->currentItem();
            const QRect line = current ? stationsList_->visualItemRect(current) : QRect();
            // The menu is placed at the centre of the current line, or at the viewport's top-left
            // corner when there is no current line.
            emit pressed(Qt::RightButton, stationsList_->viewport()->mapToGlobal(line.isValid() ? line.center() : QPoint()));
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
