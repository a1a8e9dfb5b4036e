/*
 * Draws a label's text in the largest point size, no larger than the label's font, at which the
 * text stays inside the label's contents less its margin. Attached as an event filter, it takes
 * over the label's paint events; BoundedLabel calls paint directly instead. shownFont keeps the
 * label's font when the text already fits. Otherwise it halves the range between the smallest
 * allowed size and the font's size until the two ends lie within 0.1 point of each other, and
 * keeps the end that fits.
 */
#include "FittedText.h"

#include "appearance/FontSizeRules.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// Sizes closer than this are not told apart when looking for the largest that fits.
constexpr double Precision = 0.1;

QRect textArea(const QLabel &label)
{
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

int textFlags(const QLabel &label)
{
    const int alignment = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
    return label.wordWrap() ? alignment | Qt::TextWordWrap : alignment;
}

// Whether the text, laid out as the label lays it out, stays inside the area: across, the
// lines' full width; down, only their ink (capitals need less than a line holds).
bool fits(const QFont &font, const QString &text, const QRect &area, int flags)
{
    const QFontMetricsF metrics(font);
    const QRectF box(area);
    const QRectF lines = metrics.boundingRect(box, flags, text);
    const QRectF ink = metrics.tightBoundingRect(text);
    // A line's baseline lies one ascent below its top, and the tight rectangle is measured from
    // the baseline, with a negative top above it. The ink of the whole string, measured on one
    // line, is placed on the first line's baseline for the top and on the last line's baseline for
    // the bottom.
    const double inkTop = lines.top() + metrics.ascent() + ink.top();
    const double inkBottom = lines.bottom() - metrics.descent() + ink.bottom();
    return lines.left() >= box.left() && lines.right() <= box.right() && inkTop >= box.top()
           && inkBottom <= box.bottom();
}

} // namespace

FittedText::FittedText(QLabel &label)
    : QObject(&label)
{
}

void FittedText::attach(QLabel &label)
{
    // A label that already has a FittedText as a direct child keeps that one and gets no second
    // filter.
    if (label.findChild<FittedText *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The filter is the label's child, so it is deleted together with the label.
    label.installEventFilter(new FittedText(label));
    // Repaints at once, so the text is drawn fitted straight away.
    label.update();
}

QString FittedText::shownText(const QLabel &label)
{
    QString text = label.text();
    text.remove(QLatin1Char('\r'));
    // Line breaks at the start and end only shift the text, so they are dropped before measuring
    // and drawing; breaks inside the text stay.
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QFont FittedText::shownFont(const QLabel &label)
{
    QFont font = label.font();
    const QString text = shownText(label);
    const QRect area = textArea(label);
    const int flags = textFlags(label);
    // Empty text, an empty area, or a font sized in pixels (pointSizeF not positive) is drawn in
    // the label's own font.
    if (text.isEmpty() || area.isEmpty() || font.pointSizeF() <= 0 || fits(font, text, area, flags))
        return font;
    double fitting = FontSizeRules::smallestPoints;
    double tooLarge = font.pointSizeF();
    // For example, with the range 6 to 12, 9 is tried first; if it fits, the range becomes 9 to 12
    // and 10.5 is tried next. Because the smallest size itself is never tested, it is used even
    // when the text does not fit at that size.
    while (tooLarge - fitting > Precision) {
        const double middle = (fitting + tooLarge) / 2;
        font.setPointSizeF(middle);
        if (fits(font, text, area, flags))
            fitting = middle;
        else
            tooLarge = middle;
    }
    font.setPointSizeF(fitting);
    return font;
}

void FittedText::paint(QLabel &label)
{
    QPainter painter(&label);
    painter.setFont(shownFont(label));
    QStyleOption option;
    option.initFrom(&label);
    label.style()->drawItemText(&painter, textArea(label), textFlags(label), option.palette, label.isEnabled(),
                                shownText(label), label.foregroundRole());
}

bool FittedText::eventFilter(QObject *watched, QEvent *event)
{
    // Every event other than Paint goes on as usual. A paint event is drawn here, and returning
    // true keeps QLabel from painting over it.
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    paint(*static_cast<QLabel *>(watched));
    return true;
}
