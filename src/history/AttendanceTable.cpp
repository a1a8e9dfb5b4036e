/*
 * Shows one AttendanceTableContent as a titled, sortable table with Export CSV and Print buttons.
 * The model holds each cell's text for display and its sort key in Qt::UserRole. A proxy sorts on
 * that key, so numbers and dates sort by value. Export and print both take their rows from
 * shownRows(), which reads the proxy, so the file and the page follow the order on screen. Widget
 * object names are the given name plus a fixed suffix.
 */
#include "AttendanceTable.h"

#include "AttendanceCsv.h"
#include "widgets/DocumentPrinter.h"
#include "platform/Dialogs.h"
#include "platform/FileName.h"
#include "platform/WholeFileWriter.h"
#include "widgets/NamedWidgets.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const QString ExportTitle = QStringLiteral("Export CSV");

QByteArray partName(const QString &prefix, const char *part)
{
    // For example a name "X" gives the object name "XTitle" for the title label.
    return (prefix + QLatin1String(part)).toLatin1();
}

} // namespace

AttendanceTable::AttendanceTable(const QString &name, Dialogs &dialogs, Folders folders, DocumentPrinter &print,
                                 QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), folders_(std::move(folders)), print_(print)
{
    title_ = NamedWidgets::label(this, partName(name, "Title").constData(), QString());
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);

    model_ = new QStandardItemModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorts on the stored key, not the shown text, so 10 follows 9. Text keys sort without regard
    // to case, in the locale's order.
    sorted_->setSortRole(Qt::UserRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted_->setSortLocaleAware(true);

    view_ = new QTableView(this);
    view_->setObjectName(name);
    view_->setModel(sorted_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setAlternatingRowColors(true);
    // Tab leaves the table for its buttons; the arrow keys move within it.
    view_->setTabKeyNavigation(false);
    view_->verticalHeader()->hide();
    // Rows as tall as their text, so a long list shows many at once.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setStretchLastSection(true);
    // An indicator of -1 shows no sorted column, so the rows stay in the order they were given
    // until a header is clicked.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view_->setSortingEnabled(true);
    title_->setBuddy(view_);

    exportButton_ = NamedWidgets::button(this, partName(name, "Export").constData(), QStringLiteral("Export CSV…"));
    printButton_ = NamedWidgets::button(this, partName(name, "Print").constData(), QStringLiteral("Print…"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    connect(exportButton_, &QPushButton::clicked, this, &AttendanceTable::exportCsv);
    connect(printButton_, &QPushButton::clicked, this, &AttendanceTable::print);
}

void AttendanceTable::showContent(const AttendanceTableContent &content, const QString &period, const QDate &lastDay)
{
    // Kept for exportCsv and print, which run later on a button press.
    content_ = content;
    period_ = period;
    lastDay_ = lastDay;
    title_->setText(content.title);
    view_->setAccessibleName(content.title);
    // The three buttons of each kind say which table they serve.
    exportButton_->setAccessibleName(QStringLiteral("Export %1 as CSV").arg(content.title));
    printButton_->setAccessibleName(QStringLiteral("Print %1").arg(content.title));

    // A new report comes in its own order, not in the one the last was sorted by.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Returns the proxy to the model's own order before the rows are replaced.
    sorted_->sort(-1);
    // clear() also drops the header labels, so they are set again on the next line.
    model_->clear();
    model_->setHorizontalHeaderLabels(content.headers);
    for (const QList<AttendanceCell> &row : content.rows) {
        QList<QStandardItem *> items;
        for (const AttendanceCell &cell : row) {
            auto *item = new QStandardItem(cell.text);
            item->setData(cell.sortKey, Qt::UserRole);
            // Cells with an integer sort key are right-aligned; cells with any other key type keep
            // the default alignment.
            if (cell.sortKey.typeId() == QMetaType::Int)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items.append(item);
        }
        model_->appendRow(items);
    }
    view_->resizeColumnsToContents();
}

QList<QStringList> AttendanceTable::shownRows() const
{
    QList<QStringList> rows;
    // Reads through the proxy, so rows come in the current sort order, each cell as its shown
    // text.
    for (int row = 0; row < sorted_->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < sorted_->columnCount(); ++column)
            cells.append(sorted_->index(row, column).data().toString());
        rows.append(cells);
    }
    return rows;
}

QString AttendanceTable::startFolder() const
{
    // Prefers the session folder when it exists, then the Documents folder, then the home folder.
    const QString sessions = folders_.sessionFolder();
    if (QDir(sessions).exists())
        return sessions;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (documents.isEmpty() ? QDir::homePath() : documents) + QLatin1Char('/');
}

void AttendanceTable::exportCsv()
{
    QString name = content_.title;
    // The file name is the table's title, plus the period's last day as yyyy-MM-dd when that day
    // is valid.
    if (lastDay_.isValid())
        name += QLatin1Char(' ') + lastDay_.toString(QStringLiteral("yyyy-MM-dd"));
    const QString proposed = startFolder() + name + QStringLiteral(".csv");
    const std::optional<QString> chosen =
        dialogs_.saveFileName(this, ExportTitle, proposed, QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"));
    // A cancelled save dialog exports nothing.
    if (!chosen)
        return;
    // Control characters are stripped from the chosen path before writing.
    const QString path = FileName::withoutControlCharacters(*chosen);
    const QString reason = WholeFileWriter::write(path, AttendanceCsv::toBytes(content_.headers, shownRows()));
    // An empty reason means the whole file was written; otherwise the reason is shown with the
    // title and path.
    if (reason.isEmpty())
        return;
    dialogs_.message(this, ExportTitle,
                     QStringLiteral("%1 could not be exported to %2.\n\n%3")
                         .arg(content_.title, QDir::toNativeSeparators(path), reason),
                     Dialogs::Buttons::Ok, Dialogs::Icon::Critical, Dialogs::Button::Ok);
}

void AttendanceTable::print()
{
    QTextDocument document;
    // The document is built afresh on each press, so it holds the rows in their current order.
    document.setHtml(printedHtml());
    print_.print(this, document, content_.title);
}

QString AttendanceTable::printedHtml() const
{
    // The title, the period, each header and each cell are HTML-escaped, so their text cannot turn
    // into markup.
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>").arg(content_.title.toHtmlEscaped(), period_.toHtmlEscaped());
    // The header row repeats on every page of a long table.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><thead><tr>");
    for (const QString &header : content_.headers)
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(header.toHtmlEscaped());
    // The header cells sit in a thead, which lets them repeat on each printed page.
    html += QStringLiteral("</tr></thead>");
    for (const QStringList &row : shownRows()) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}
