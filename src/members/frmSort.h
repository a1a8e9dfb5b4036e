#pragma once

#include <QWidget>

class QListWidget;
class Roster;

// "Display Database": the whole member file at one moment, sorted by call sign or in
// record order, one line per member with its record number. A read-only snapshot: it
// does not follow later changes. List1 is the hidden sorting aid, List2 what is read.
class frmSort : public QWidget
{
    Q_OBJECT

public:
    explicit frmSort(QWidget *parent = nullptr);

    // Fills the lists afresh (a second use while open shows the database once) and
    // shows List2.
    void showDatabase(const Roster &roster, bool sorted);

    QListWidget *List1;
    QListWidget *List2;
};
