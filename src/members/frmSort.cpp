/*
 * Builds the Display Database window with two list widgets in a vertical layout, both hidden until
 * showDatabase fills them. In sorted mode List1 takes the sort keys ordered by DatabaseListing,
 * and its item texts are read back in that order to get the display lines for List2. In record
 * order only List2 is filled.
 */
#include "frmSort.h"

#include "DatabaseListing.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

frmSort::frmSort(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSort"));
    setWindowTitle(QStringLiteral("Display Database"));
    // Closing discards the lists; the next use starts a new window.
    setAttribute(Qt::WA_DeleteOnClose);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(QStringLiteral("Member database"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    List2->setFont(font);
    List2->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addWidget(List2);
    resize(560, 640);
}

void frmSort::showDatabase(const Roster &roster, bool sorted)
{
    List1->clear();
    List2->clear();
    if (sorted) {
        List1->addItems(DatabaseListing::sortedCaseless(DatabaseListing::sortItems(roster)));
        // The order passed on is List1's item order, read back one item at a time as plain
        // strings.
        QStringList items;
        for (int i = 0; i < List1->count(); ++i)
            items.append(List1->item(i)->text());
        List2->addItems(DatabaseListing::sortedLines(roster, items));
    } else {
        List2->addItems(DatabaseListing::recordOrderLines(roster));
    }
    // Only List2 is shown; List1 stays hidden in both modes.
    List2->show();
}
