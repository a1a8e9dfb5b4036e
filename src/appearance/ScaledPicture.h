#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that fills the place it is given as far as it can without being distorted,
// centred in it. A picture that could not be read leaves the place empty.
class ScaledPicture : public QWidget
{
    Q_OBJECT

public:
    explicit ScaledPicture(QWidget *parent = nullptr);

    bool load(const QString &path);
    bool hasPicture() const { return !picture_.isNull(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};
