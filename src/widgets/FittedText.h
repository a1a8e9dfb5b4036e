#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QLabel;

// Shows a label's plain text whole in its place: in the label's own font while the text
// fits the label's contents, otherwise in the largest smaller size of that font at which
// it does; a word-wrapped label breaks its lines between words only. Line breaks before
// and after the words, which only place them, are left out. The label's font itself is
// never changed, so stored styles and the window's scaling go on from it.
class FittedText : public QObject
{
    Q_OBJECT

public:
    // From now on the label's text is drawn fitted; a label takes this once.
    static void attach(QLabel &label);
    // Draws the label's text fitted, for a label's own paint event.
    static void paint(QLabel &label);

    static QString shownText(const QLabel &label);
    static QFont shownFont(const QLabel &label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FittedText(QLabel &label);
};
