#pragma once

#include <QLineEdit>

#include <functional>

// A text box that draws its own solid caret of a chosen size (the operator finds it at a
// glance across the room), clipped to the box, and reports each key before handling it:
// keyDown sees every key first, then the character filter may swallow the character.
class WideCaretLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit WideCaretLineEdit(QWidget *parent = nullptr);

    // A solid caret `width` pixels wide and `height` high, centred on the text line.
    void setCaret(int width, int height);
    QSize caretSize() const { return caretSize_; }
    // The caret's rectangle as drawn, in widget coordinates (empty without focus).
    QRect caretRect() const;

    // Returns the character code to type, or 0 to swallow the key. Backspace is 8 and
    // Enter 13; keys without a character never reach the filter.
    std::function<int(int)> characterFilter;

    // The key code of a Qt key as the program's handlers count them (Enter is 13).
    static int keyCodeOf(const QKeyEvent *event);

signals:
    void keyDown(int keyCode, int shift);
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QSize caretSize_{1, 0};
};
