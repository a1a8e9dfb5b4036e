#pragma once

#include <QLineEdit>

#include <functional>

// A text box that draws its own solid caret of a chosen size (the operator finds it at a
// glance across the room), clipped to the box, and reports each key before handling it.
// A box given a character rule keeps it on every way text comes in: typed keys, paste,
// drag and drop and input methods (which it then turns off, as its rules allow only plain
// characters).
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

    // The characters the operator may put into the box; what a command sets is kept.
    void setCharacterRule(bool (*rule)(QChar));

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
    void filterEdit(const QString &edited);

    QSize caretSize_{1, 0};
    bool (*characterRule_)(QChar) = nullptr;
    QString lastText_;
};
