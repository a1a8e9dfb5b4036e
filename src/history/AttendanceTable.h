#pragma once

#include "AttendanceTableContent.h"
#include "platform/Folders.h"

#include <QDate>
#include <QWidget>

class DocumentPrinter;
class Dialogs;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// One of the attendance window's tables under its title, read-only and sorted by a click
// on a column, with Export CSV… and Print…. Both take the rows in the order shown. The
// file chooser opens in the Sessions folder, or in the user's documents before there is
// one; a file is written whole, and a failure is told with its reason.
class AttendanceTable : public QWidget
{
    Q_OBJECT

public:
    // `name` is the object name of the table; its buttons and title carry it as a prefix.
    AttendanceTable(const QString &name, Dialogs &dialogs, Folders folders, DocumentPrinter &print,
                    QWidget *parent = nullptr);

    // `period` is printed under the title ("This month, 2026-03-01 to 2026-03-14");
    // `lastDay` dates the file name the export proposes.
    void showContent(const AttendanceTableContent &content, const QString &period, const QDate &lastDay);

    QStringList headers() const { return content_.headers; }
    QList<QStringList> shownRows() const;
    QString title() const { return content_.title; }

    void exportCsv();
    void print();

private:
    QString startFolder() const;
    QString printedHtml() const;

    Dialogs &dialogs_;
    Folders folders_;
    DocumentPrinter &print_;
    AttendanceTableContent content_;
    QString period_;
    QDate lastDay_;

    QLabel *title_;
    QTableView *view_;
    QStandardItemModel *model_;
    QSortFilterProxyModel *sorted_;
    QPushButton *exportButton_;
    QPushButton *printButton_;
};
