/*
 * Opens a separate top-level window that is destroyed when closed, holding two list widgets.
 * showDatabase clears both lists. When sorting, it loads the caseless-sorted items into the hidden
 * list, reads them back in that order, and builds the shown lines from them; otherwise the shown
 * lines come in record order.
 */
#include "MemberListDialog.h"

#include "DatabaseListing.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

MemberListDialog::MemberListDialog(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("memberListDialog"));
    setWindowTitle(QStringLiteral("Display Database"));
    // Closing discards the lists; the next use starts a new window.
    setAttribute(Qt::WA_DeleteOnClose);

    sortingList_ = new QListWidget(this);
    sortingList_->setObjectName(QStringLiteral("sortingList"));
    sortingList_->hide();
    databaseList_ = new QListWidget(this);
    databaseList_->setObjectName(QStringLiteral("databaseList"));
    databaseList_->setAccessibleName(QStringLiteral("Member database"));
    // The fixed-pitch system font gives every character the same width, so matching parts of the
    // lines line up.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    databaseList_->setFont(font);
    databaseList_->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sortingList_);
    layout->addWidget(databaseList_);
    resize(560, 640);
}

void MemberListDialog::showDatabase(const Roster &roster, bool sorted)
{
    sortingList_->clear();
    databaseList_->clear();
    // Only the sorted path uses the hidden list. The unsorted path leaves it empty after the
    // clears above.
    if (sorted) {
        sortingList_->addItems(DatabaseListing::sortedCaseless(DatabaseListing::sortItems(roster)));
        QStringList items;
        // The items are read back in the order the hidden list holds them, and sortedLines
        // receives them in that order.
        for (int i = 0; i < sortingList_->count(); ++i)
            items.append(sortingList_->item(i)->text());
        databaseList_->addItems(DatabaseListing::sortedLines(roster, items));
    } else {
        databaseList_->addItems(DatabaseListing::recordOrderLines(roster));
    }
    databaseList_->show();
}
