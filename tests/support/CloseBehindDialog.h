#pragma once

#include <QMetaType>
#include <QString>

class QWidget;

// How a window gets closed while a dialog it opened is running: by QWidget::close() (its
// owner, the window system), or by its Close button pressed through the button's
// accessible action, as a screen reader does; the dialog's modality stops neither.
enum class CloseRoute { Close, AccessibleCloseButton };
Q_DECLARE_METATYPE(CloseRoute)

// Closes `window` as it happens behind a modal dialog: inside an event loop like the
// dialog's own, which then carries out what the close posted (a deferred deletion among
// it) before the dialog answers. `closeButton` is the object name of the window's Close
// button, for the accessible route. Returns once the window is hidden or gone, or after
// five seconds.
void closeBehindDialog(QWidget *window, CloseRoute route, const QString &closeButton = QString());
