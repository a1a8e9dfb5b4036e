#pragma once

#include <QWidget>

class QListWidget;
class Roster;

// "Display Database": the whole member file at one moment, sorted by call sign or in
// record order, one line per member with its record number. A read-only snapshot: it
// does not follow later changes. A hidden list keeps the sorted items, the shown list is
// what is read.
class MemberListDialog : public QWidget
{
    Q_OBJECT

public:
    explicit MemberListDialog(QWidget *parent = nullptr);

    // Fills the lists afresh (a second use while open shows the database once) and
    // shows the database list.
    void showDatabase(const Roster &roster, bool sorted);

    QListWidget *sortingList() const { return sortingList_; }
    QListWidget *databaseList() const { return databaseList_; }

private:
    QListWidget *sortingList_;
    QListWidget *databaseList_;
};
