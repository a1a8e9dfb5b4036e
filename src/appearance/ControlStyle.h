#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

// Fonts and colours of the main window's controls, as the stored styles, the Format
// commands and the window's design set them. A control's text colour and background are
// those of its kind: text and base for lists and text boxes, window text and window for
// captions, frames and buttons (a button's face is its button colour). A change made to
// a frame stays with the frame: the controls inside it keep the font and colours they
// had. Which controls take which style is the caller's business.
namespace ControlStyle {

// The controls of `root` with these object names, in this order; a name without a
// control is passed over.
QList<QWidget *> find(const QWidget &root, const QStringList &names);
QWidget *findOne(const QWidget &root, const QString &name);

void changeFont(const QList<QWidget *> &controls, const std::function<void(QFont &)> &change);
void setPointSize(QWidget *control, double points);

QColor textColour(const QWidget *control);
QColor background(const QWidget *control);
void setTextColour(QWidget *control, const QColor &colour);
// Captions stay transparent: their background shows only once they are made opaque.
void setBackground(QWidget *control, const QColor &colour);

} // namespace ControlStyle
