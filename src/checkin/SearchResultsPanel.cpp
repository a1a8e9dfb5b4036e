/*
 * Builds the search frame, fills and empties its two lists, and blinks the frame with a timer.
 * flash starts flashTimer_, and each timeout runs flashStep, which hides or shows the frame and
 * stops the timer after FlashTicks ticks.
 */
#include "SearchResultsPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

SearchResultsPanel::SearchResultsPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("SEARCH RESULTS"), parent)
{
    setObjectName(QStringLiteral("FraSearch"));
    // Blinking hides the frame; it keeps its place so nothing around it moves.
    QSizePolicy keep = sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    setSizePolicy(keep);

    unknownCaption_ = new QLabel(QStringLiteral("UNKNOWN"), this);
    unknownCaption_->setObjectName(QStringLiteral("LblNF1"));
    suggestCaption_ = new QLabel(QStringLiteral("SUGGEST"), this);
    suggestCaption_->setObjectName(QStringLiteral("lblSG"));
    unknownCalls_ = new QListWidget(this);
    unknownCalls_->setObjectName(QStringLiteral("lstNF"));
    unknownCalls_->setAccessibleName(QStringLiteral("Unknown calls"));
    suggestions_ = new QListWidget(this);
    suggestions_->setObjectName(QStringLiteral("lstSG"));
    suggestions_->setAccessibleName(QStringLiteral("Suggested members"));
    // Both lists can take the keyboard focus, by Tab or by a click.
    for (QListWidget *list : {unknownCalls_, suggestions_})
        list->setFocusPolicy(Qt::StrongFocus);
    clearButton_ = new QPushButton(QStringLiteral("CLEAR"), this);
    clearButton_->setObjectName(QStringLiteral("cmdHide"));
    clearButton_->setAccessibleName(QStringLiteral("Clear search results"));
    // With no focus policy, a click on CLEAR leaves the keyboard focus where it was.
    clearButton_->setFocusPolicy(Qt::NoFocus);

    connect(clearButton_, &QPushButton::clicked, this, &SearchResultsPanel::clearRequested);
    flashTimer_.setInterval(FlashIntervalMs);
    connect(&flashTimer_, &QTimer::timeout, this, &SearchResultsPanel::flashStep);
}

QStringList SearchResultsPanel::shownUnknowns() const
{
    QStringList calls;
    for (int row = 0; row < unknownCalls_->count(); ++row)
        calls.append(unknownCalls_->item(row)->text());
    return calls;
}

void SearchResultsPanel::addUnknown(const QString &call, const QStringList &suggestedCalls)
{
    unknownCalls_->addItem(call);
    // Suggestions are appended, so SUGGEST grows with every unknown until the lists are cleared.
    suggestions_->addItems(suggestedCalls);
}

void SearchResultsPanel::clearLists()
{
    unknownCalls_->clear();
    suggestions_->clear();
}

void SearchResultsPanel::setListPointSize(int points)
{
    for (QListWidget *list : {unknownCalls_, suggestions_}) {
        QFont font = list->font();
        font.setPointSize(points);
        list->setFont(font);
    }
}

void SearchResultsPanel::flash()
{
    flashTimer_.setInterval(FlashIntervalMs);
    // start() restarts the interval but leaves flashTicks_ alone, which is how a second flash
    // carries on the running count.
    flashTimer_.start();
}

void SearchResultsPanel::flashStep()
{
    flashToggle_ = !flashToggle_;
    setHidden(flashToggle_);
    // Ten ticks is an even number of toggles, so a full flash ends shown: tick 1 hides, tick 2
    // shows, and tick 10 shows. The count is then reset for the next flash.
    if (++flashTicks_ >= FlashTicks) {
        flashTimer_.stop();
        flashTicks_ = 0;
    }
}
