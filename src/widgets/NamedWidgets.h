#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Labels and buttons made with the object name that stored styles and the tests know
// them by, and with the name a screen reader says when one is given. What they show and
// where they sit is the caller's.
namespace NamedWidgets {

QLabel *label(QWidget *parent, const char *name, const QString &text, const QString &accessibleName = {});
// Enter in a field of a dialog never presses it: each button is chosen on purpose.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &accessibleName = {});

} // namespace NamedWidgets
