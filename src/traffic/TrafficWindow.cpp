/*
 * Builds the traffic window's widgets, turns the operator's typing and button presses into journal
 * records, and redraws the table from the journal after each one. listTyped reads the boxes
 * through TrafficEntry, gives the listing the net's next number and records it. togglePassed and
 * removeSelected record a state change for the selected listing, found by its number. refresh
 * rebuilds every row from the journal in working order and keeps the selection on the same listing
 * number.
 */
#include "TrafficWindow.h"

#include "TrafficEntry.h"
#include "journal/NetJournal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The column order must match the header labels in buildTable and the cells built in refresh;
// ColumnCount is the number of columns.
enum Column { Number, Station, PrecedenceColumn, Destination, Count, Messages, State, ColumnCount };

QLineEdit *box(const QString &accessibleName, int maxLength, QWidget *parent)
{
    // The box is parented to the window, so Qt deletes it together with the window.
    auto *edit = new QLineEdit(parent);
    edit->setAccessibleName(accessibleName);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TrafficWindow::TrafficWindow(NetJournal &journal, QWidget *parent)
    : QWidget(parent, Qt::Tool), journal_(journal)
{
    setObjectName(QStringLiteral("frmTraffic"));
    setWindowTitle(QStringLiteral("Traffic List"));
    auto *layout = new QVBoxLayout(this);
    // The boxes, the List button and the table must exist before the layouts below add them.
    buildEntryRow();
    buildTable();
    problem_ = new QLabel(this);
    problem_->setAccessibleName(QStringLiteral("Traffic list message"));
    problem_->setWordWrap(true);
    total_ = new QLabel(this);
    total_->setAccessibleName(QStringLiteral("Traffic total"));

    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("&Station"), station_);
    entry->addRow(QStringLiteral("&Precedence"), precedence_);
    entry->addRow(QStringLiteral("&Destination"), destination_);
    entry->addRow(QStringLiteral("C&ount"), count_);
    entry->addRow(QStringLiteral("&Msg #"), messages_);
    layout->addLayout(entry);
    layout->addWidget(list_);
    layout->addWidget(problem_);
    layout->addWidget(table_, 1);

    auto *buttons = new QHBoxLayout;
    auto *passed = new QPushButton(QStringLiteral("P&assed"), this);
    auto *remove = new QPushButton(QStringLiteral("&Remove"), this);
    buttons->addWidget(total_, 1);
    buttons->addWidget(passed);
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    connect(passed, &QPushButton::clicked, this, &TrafficWindow::togglePassed);
    connect(remove, &QPushButton::clicked, this, &TrafficWindow::removeSelected);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(440, 400);
    // Fills the table and the total from whatever the journal already holds, such as listings
    // brought back by a restore.
    refresh();
}

void TrafficWindow::buildEntryRow()
{
    station_ = box(QStringLiteral("Station holding the traffic"), 10, this);
    // Typed, as it is heard: the word or its first letter; ROUTINE when left empty.
    precedence_ = box(QStringLiteral("Precedence"), 12, this);
    precedence_->setPlaceholderText(QStringLiteral("ROUTINE, WELFARE, PRIORITY or EMERGENCY (R, W, P, E)"));
    destination_ = box(QStringLiteral("Destination"), TrafficEntry::MaxDestination, this);
    // Six characters leave some room beyond the three digits of the largest count; read() checks
    // the actual range.
    count_ = box(QStringLiteral("Number of messages"), 6, this);
    count_->setText(QStringLiteral("1"));
    messages_ = box(QStringLiteral("Message numbers"), TrafficEntry::MaxMessageNumbers, this);
    list_ = new QPushButton(QStringLiteral("&List"), this);
    connect(list_, &QPushButton::clicked, this, &TrafficWindow::listTyped);
    // Enter in any of the five boxes lists the entry, just as the List button does.
    for (QLineEdit *edit : {station_, precedence_, destination_, count_, messages_})
        connect(edit, &QLineEdit::returnPressed, this, &TrafficWindow::listTyped);
}

void TrafficWindow::buildTable()
{
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setAccessibleName(QStringLiteral("Traffic listings"));
    table_->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Station"), QStringLiteral("Precedence"),
                                       QStringLiteral("Destination"), QStringLiteral("Count"), QStringLiteral("Msg #"),
                                       QStringLiteral("State")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Single-row selection lets selectedNumber read one listing's number from the current row.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place, so the table's text only ever comes from the journal
    // through refresh.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(Destination, QHeaderView::Stretch);
}

void TrafficWindow::placeBesideParent()
{
    // placed_ is set even when there is no parent, so placement is tried once only, and a window
    // the operator has moved stays where it is.
    placed_ = true;
    const QWidget *main = parentWidget();
    if (!main)
        return;
    // Over the right-hand side of the main window (the preamble's side), below its net
    // figures: the stations list and the call box stay in sight.
    const QRect frame = main->frameGeometry();
    // std::max stops the window's left edge from going past the main window's left edge. Example:
    // with a frame from 100 to 1100 and a width of 440, x is 636; the top sits a quarter of the
    // way down the frame.
    move(std::max(frame.left(), frame.right() - width() - 24), frame.top() + frame.height() / 4);
}

void TrafficWindow::openFor(const QString &station)
{
    // An empty station leaves whatever the station box already holds.
    if (!station.isEmpty())
        station_->setText(station);
    refresh();
    if (!placed_)
        placeBesideParent();
    show();
    raise();
    activateWindow();
    station_->setFocus();
    station_->selectAll();
}

bool TrafficWindow::listTyped()
{
    TrafficListing listing;
    // An empty precedence box reads as ROUTINE, as its placeholder says. Any other text is passed
    // on as typed, and read() may reject it.
    const QString precedence = precedence_->text().trimmed().isEmpty() ? QStringLiteral("ROUTINE") : precedence_->text();
    const QString problem = TrafficEntry::read({station_->text(), precedence, destination_->text(),
                                                count_->text(), messages_->text()},
                                               &listing);
    if (!problem.isEmpty()) {
        showProblem(problem);
        return false;
    }
    // The number comes from the net, because TrafficEntry::read leaves it at 0.
    listing.number = journal_.net().nextListingNumber();
    journal_.recordTrafficListed(listing);
    // A good entry clears any earlier problem message.
    showProblem(QString());
    station_->clear();
    destination_->clear();
    messages_->clear();
    // The count goes back to 1 and the precedence to empty, which reads as ROUTINE, ready for the
    // next listing.
    count_->setText(QStringLiteral("1"));
    precedence_->clear();
    refresh();
    station_->setFocus();
    return true;
}

int TrafficWindow::selectedNumber() const
{
    const int row = table_->currentRow();
    // The number is read back from the # cell's text. 0 means no row is current, and no listing
    // has 0 because numbers start at 1.
    const QTableWidgetItem *number = row < 0 ? nullptr : table_->item(row, Number);
    return number ? number->text().toInt() : 0;
}

void TrafficWindow::togglePassed()
{
    const int number = selectedNumber();
    if (number == 0)
        return;
    // The listing is looked up only to learn its present state, and the state recorded is the
    // opposite. A number that is no longer in the list records nothing, but the table is still
    // refreshed.
    for (const TrafficListing &listing : journal_.net().traffic) {
        if (listing.number == number) {
            journal_.recordTrafficState(number, listing.isPassed() ? QStringLiteral("listed") : QStringLiteral("passed"));
            break;
        }
    }
    refresh();
}

void TrafficWindow::removeSelected()
{
    // A number of 0 means nothing is selected, so nothing is recorded.
    if (const int number = selectedNumber()) {
        journal_.recordTrafficState(number, QStringLiteral("removed"));
        refresh();
    }
}

void TrafficWindow::showProblem(const QString &text)
{
    problem_->setText(text);
    // The text is also set as the label's accessible description, so assistive tools can read the
    // problem.
    problem_->setAccessibleDescription(text);
}

void TrafficWindow::refresh()
{
    // The selected number is read before the rows are replaced, so the same listing can be
    // selected again at its new row.
    const int keep = selectedNumber();
    const QList<TrafficListing> listings = TrafficEntry::inWorkingOrder(journal_.net().traffic);
    // setRowCount drops surplus rows when the list shrinks, and every remaining cell is replaced
    // below.
    table_->setRowCount(int(listings.size()));
    int total = 0;
    int waiting = 0;
    for (int row = 0; row < listings.size(); ++row) {
        const TrafficListing &listing = listings.at(row);
        // A passed listing shows its pass time in local HH:mm, for example "passed 19:42"; a
        // listing not yet passed shows "listed".
        const QStringList cells = {QString::number(listing.number), listing.station,
                                   PrecedenceText::word(listing.precedence), listing.destination,
                                   QString::number(listing.count), listing.messageNumbers,
                                   listing.isPassed() ? QStringLiteral("passed %1").arg(listing.passedAt.toLocalTime().toString(QStringLiteral("HH:mm")))
                                                      : QStringLiteral("listed")};
        for (int column = 0; column < ColumnCount; ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        if (listing.number == keep)
            table_->setCurrentCell(row, 0);
        // total counts the messages in every listing, passed or not, while waiting counts only
        // those still listed. Example: 3 listed and 2 passed give "QTC 5   (3 to pass)".
        total += listing.count;
        if (!listing.isPassed())
            waiting += listing.count;
    }
    total_->setText(QStringLiteral("QTC %1   (%2 to pass)").arg(total).arg(waiting));
}
