#pragma once

#include <QStyledItemDelegate>

// Draws a stations-list line as the list always did, and its marks (flags, LATE) in small
// boxes at the right edge; a station short of time gets a tinted line, so net control
// sees it and takes it early.
class StationLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The item data the marks are kept in.
    static constexpr int MarksRole = Qt::UserRole + 1;
    // The marks in words, read out after the line's text.
    static constexpr int MarkWordsRole = Qt::UserRole + 2;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
