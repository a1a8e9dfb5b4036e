#include "RollCallWindow.h"

#include "RollCall.h"
#include "widgets/NamedWidgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { CallColumn, NameColumn, HeardColumn };

} // namespace

RollCallWindow::RollCallWindow(RollCall &rollCall, QWidget *parent)
    : QWidget(parent, Qt::Window), rollCall_(rollCall)
{
    setObjectName(QStringLiteral("FrmRollCall"));
    setWindowTitle(QStringLiteral("Roll Call"));

    message_ = NamedWidgets::label(this, "lblMessage", QString());
    message_->setWordWrap(true);
    message_->hide();
    count_ = NamedWidgets::label(this, "lblStillToCome", QString());
    QFont bold = count_->font();
    bold.setBold(true);
    count_->setFont(bold);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstRollCall"));
    list_->setAccessibleName(QStringLiteral("Stations still to come"));
    list_->setHeaderLabels({QStringLiteral("Call"), QStringLiteral("Name"), QStringLiteral("Heard")});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setUniformRowHeights(true);
    list_->header()->setMinimumSectionSize(list_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")));
    list_->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(count_);
    layout->addWidget(list_);

    // A double-click only: a single click that checks a station in would be a mistake
    // waiting to happen, and some styles activate a line on one click.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &RollCallWindow::requestCheckIn);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    connect(&rollCall_, &RollCall::listReplaced, this, &RollCallWindow::fillList);
    connect(&rollCall_, &RollCall::lineRemoved, this, &RollCallWindow::removeLine);
    connect(&rollCall_, &RollCall::lineInserted, this, [this](int row, const ExpectedStation &station) {
        insertLine(row, station);
        fitColumns();
    });
    connect(&rollCall_, &RollCall::changed, this, &RollCallWindow::showCount);

    fillList();
    showCount();
    resize(360, 480);
}

void RollCallWindow::showMessage(const QString &text)
{
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    // Read out with the list, where the operator's focus is.
    list_->setAccessibleDescription(text.isEmpty() ? count_->text() : text);
}

bool RollCallWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem *item = list_->currentItem())
                requestCheckIn(item);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RollCallWindow::fillList()
{
    list_->clear();
    const ExpectedStations stations = rollCall_.remaining();
    for (int row = 0; row < stations.size(); ++row)
        insertLine(row, stations[row]);
    fitColumns();
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

void RollCallWindow::insertLine(int row, const ExpectedStation &station)
{
    const QString heard = QStringLiteral("heard in %1 of %2").arg(station.heardIn).arg(station.ofNets);
    auto *item = new QTreeWidgetItem({station.call, station.name, heard});
    // A screen reader says the whole line, not the call alone.
    item->setData(CallColumn, Qt::AccessibleTextRole,
                  QStringList{station.call, station.name, heard}.join(QStringLiteral(", ")));
    list_->insertTopLevelItem(row, item);
}

void RollCallWindow::fitColumns()
{
    // Fitted when lines come, not kept fitted by the header: a header that sizes to its
    // contents measures every shown line again at each removal, which is each check-in
    // of an expected station.
    for (int column = 0; column < list_->columnCount(); ++column)
        list_->resizeColumnToContents(column);
}

void RollCallWindow::removeLine(int row)
{
    // The view makes the line after it the selected one, so the operator goes on down the list.
    delete list_->takeTopLevelItem(row);
}

void RollCallWindow::showCount()
{
    const int total = rollCall_.expectedCount();
    count_->setText(total == 0 ? QStringLiteral("No stations expected")
                               : QStringLiteral("%1 of %2 still to come").arg(rollCall_.remainingCount()).arg(total));
    if (message_->isHidden())
        list_->setAccessibleDescription(count_->text());
}

void RollCallWindow::requestCheckIn(const QTreeWidgetItem *item)
{
    emit checkInRequested(item->text(CallColumn));
}
