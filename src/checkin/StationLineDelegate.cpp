/*
 * Paints a stations-list line from the StationLineMarks in its MarksRole, and a line with no marks
 * is painted plainly. Otherwise an orange tint for short time goes under the normal painting, and
 * the short marks go in boxes along the right edge.
 */
#include "StationLineDelegate.h"

#include "StationLineMarks.h"

#include <QPainter>
#include <QPainterPath>

void StationLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant stored = index.data(MarksRole);
    if (!stored.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const auto marks = stored.value<StationLineMarks>();
    // The translucent tint is drawn first so that the item's own text paints over it.
    if (marks.flags.has(StationFlags::ShortTime))
        painter->fillRect(option.rect, QColor(255, 160, 0, 150));
    QStyledItemDelegate::paint(painter, option, index);

    painter->save();
    QFont small = option.font;
    // Marks use three quarters of the line's size, never below 6 points: 10 pt gives 7.5, and 7 pt
    // gives 6.
    small.setPointSizeF(std::max(6.0, option.font.pointSizeF() * 0.75));
    small.setBold(true);
    painter->setFont(small);
    const QFontMetrics metrics(small);
    const QColor ink = option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    painter->setPen(ink);
    int right = option.rect.right() - 4;
    const QStringList shown = marks.shortMarks();
    // Boxes are laid right to left from the last mark, so the marks keep their reading order. When
    // the line is too narrow, the first marks are the ones left out.
    for (auto mark = shown.crbegin(); mark != shown.crend(); ++mark) {
        const int width = metrics.horizontalAdvance(*mark) + 8;
        const QRect box(right - width, option.rect.top() + 2, width, option.rect.height() - 4);
        if (box.left() < option.rect.left())
            break;
        // Short time stands out most: net control takes that station early.
        const bool urgent = *mark == QString(StationFlags::ShortTime);
        painter->setBrush(urgent ? QBrush(QColor(255, 160, 0)) : QBrush(Qt::NoBrush));
        painter->drawRoundedRect(box, 3, 3);
        painter->drawText(box, Qt::AlignCenter, *mark);
        right = box.left() - 3;
    }
    painter->restore();
}
