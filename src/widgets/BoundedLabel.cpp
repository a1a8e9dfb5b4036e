/*
 * A QLabel that never asks for more width than its layout offers. The Ignored horizontal policy
 * lets the layout give it any width, and its size hints cap the wanted width at 320 pixels and the
 * least width at nothing. FittedText draws word-wrapped text; any other text is drawn line by
 * line, each line cut at the right with an ellipsis to fit the inner width.
 */
#include "BoundedLabel.h"

#include "FittedText.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {
// The widest a label asks to be: room for a long name, never a window's width.
constexpr int PreferredMostWidth = 320;
}

BoundedLabel::BoundedLabel(QWidget *parent)
    : BoundedLabel(QString(), parent)
{
}

BoundedLabel::BoundedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize BoundedLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    // A text 500 pixels wide asks for 320; a text 200 pixels wide asks for 200.
    return {std::min(hint.width(), PreferredMostWidth), hint.height()};
}

QSize BoundedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void BoundedLabel::paintEvent(QPaintEvent *)
{
    if (wordWrap()) {
        FittedText::paint(*this);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The inner area is the contents less the label's margin on each side, and every line is
    // elided to its width.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList lines = text().split(QLatin1Char('\n'));
    QStringList shown;
    for (QString line : lines) {
        // Carriage returns from CR LF text are dropped, so they are neither measured nor drawn.
        line.remove(QLatin1Char('\r'));
        shown.append(fontMetrics().elidedText(line, Qt::ElideRight, area.width()));
    }
    style()->drawItemText(&painter, area, int(alignment()), option.palette, isEnabled(), shown.join(QLatin1Char('\n')),
                          foregroundRole());
}
