#pragma once

#include <QLineEdit>

#include <functional>

// A text box that draws its own solid caret of a chosen size (the operator finds it at a
// glance across the room), clipped to the box, and reports each key before handling it:
// keyPressed sees every key first, then the character filter may swallow a typed character.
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

    // Says whether a typed character may go into the box; keys that type no character
    // (Enter, Backspace, Tab, arrows) never reach it.
    std::function<bool(QChar)> acceptsCharacter;

    static bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

signals:
    void keyPressed(int key);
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
