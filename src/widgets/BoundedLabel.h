#pragma once

#include <QLabel>

// A label for text that comes from outside (a typed call, an operator's name): it never
// asks for more width than its layout gives it. A word-wrapped label shows its words whole,
// smaller where they would not fit (FittedText); any other label ends each line that does
// not fit in "…". text() and the accessible name keep the whole text.
class BoundedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BoundedLabel(QWidget *parent = nullptr);
    explicit BoundedLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
