#include "WideCaretLineEdit.h"

#include "roster/TypedTextFilter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>

namespace {

// Hides the style's thin caret; the box draws its own.
class NoCaretStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

WideCaretLineEdit::WideCaretLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    auto *style = new NoCaretStyle;
    style->setParent(this);
    setStyle(style);
    // The wide caret reaches past the thin one's repaint area, so repaint the whole box.
    connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    // The text as it stands, not as told: a change made while an edit is told (the filter's)
    // is followed by the edit's own, stale, textChanged.
    connect(this, &QLineEdit::textChanged, this, [this] { lastText_ = text(); });
    connect(this, &QLineEdit::textEdited, this, &WideCaretLineEdit::filterEdit);
}

void WideCaretLineEdit::setCharacterRule(bool (*rule)(QChar))
{
    characterRule_ = rule;
    setAttribute(Qt::WA_InputMethodEnabled, rule == nullptr);
}

void WideCaretLineEdit::filterEdit(const QString &edited)
{
    if (!characterRule_)
        return;
    int cursor = cursorPosition();
    const QString filtered = TypedTextFilter::filterEdit(lastText_, edited, characterRule_, &cursor);
    if (filtered == edited)
        return;
    setText(filtered);
    setCursorPosition(cursor);
}

void WideCaretLineEdit::setCaret(int width, int height)
{
    caretSize_ = QSize(width, height);
    update();
}

QRect WideCaretLineEdit::caretRect() const
{
    if (!hasFocus())
        return {};
    const QRect line = cursorRect();
    const int height = std::min(caretSize_.height() > 0 ? caretSize_.height() : line.height(), this->height());
    const QRect caret(line.center().x() - 1, line.center().y() - height / 2, caretSize_.width(), height);
    return caret.intersected(rect());
}

void WideCaretLineEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    QLineEdit::keyPressEvent(event);
}

void WideCaretLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const QRect caret = caretRect();
    if (caret.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(caret, Qt::white);
}

void WideCaretLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void WideCaretLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
