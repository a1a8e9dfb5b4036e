/*
 * Builds the SEARCH RESULTS box and makes it blink. FlashSearchResults starts Timer2, each 125 ms
 * tick toggles the frame's visibility through setFlashHidden, and the tenth tick stops the timer
 * with the frame shown. A hidden frame keeps its size, so the layout around it holds still while
 * it blinks.
 */
#include "SearchResultsFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

SearchResultsFrame::SearchResultsFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("SEARCH RESULTS"), parent)
{
    setObjectName(QStringLiteral("FraSearch"));
    // Blinking hides the frame; it keeps its place so nothing around it moves.
    QSizePolicy keep = sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    setSizePolicy(keep);

    lblUnknown = new QLabel(QStringLiteral("UNKNOWN"), this);
    lblSuggest = new QLabel(QStringLiteral("SUGGEST"), this);
    lstNF = new QListWidget(this);
    lstNF->setObjectName(QStringLiteral("lstNF"));
    lstNF->setAccessibleName(QStringLiteral("Unknown calls"));
    lstSG = new QListWidget(this);
    lstSG->setObjectName(QStringLiteral("lstSG"));
    lstSG->setAccessibleName(QStringLiteral("Suggested members"));
    // Both lists take focus by Tab or click so an entry can be picked. CLEAR takes none, so
    // clicking it does not draw focus to it.
    for (QListWidget *list : {lstNF, lstSG})
        list->setFocusPolicy(Qt::StrongFocus);
    cmdHide = new QPushButton(QStringLiteral("CLEAR"), this);
    cmdHide->setObjectName(QStringLiteral("cmdHide"));
    cmdHide->setAccessibleName(QStringLiteral("Clear search results"));
    cmdHide->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblUnknown, 0, 0);
    grid->addWidget(lblSuggest, 0, 1);
    grid->addWidget(lstNF, 1, 0);
    grid->addWidget(lstSG, 1, 1);
    grid->addWidget(cmdHide, 2, 0, 1, 2, Qt::AlignHCenter);

    Timer2.setInterval(FlashIntervalMs);
    connect(&Timer2, &QTimer::timeout, this, &SearchResultsFrame::Timer2_Timer);
}

void SearchResultsFrame::FlashSearchResults()
{
    Timer2.setInterval(FlashIntervalMs);
    // Starting an active timer only restarts its interval. The tick count is not reset, so a
    // second flash still ends on the tenth tick counted from the first start.
    Timer2.start();
}

void SearchResultsFrame::Timer2_Timer()
{
    flashToggle_ = !flashToggle_;
    setFlashHidden(flashToggle_);
    // The toggle begins false, so odd ticks hide the frame and even ones show it. The tenth tick
    // shows it, stops the timer and zeroes the count, which leaves the toggle false for the next
    // flash.
    if (++flashTicks_ >= FlashTicks) {
        Timer2.stop();
        flashTicks_ = 0;
    }
}

void SearchResultsFrame::setFlashHidden(bool hidden)
{
    setHidden(hidden);
}
