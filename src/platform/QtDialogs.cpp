/*
 * Puts the Dialogs interface onto Qt's stock dialogs. The toStandard overloads turn the
 * interface's buttons, button sets and icons into QMessageBox values. Each method builds its
 * dialog and runs it through WindowHold, by exec() or by a hold kept around a static Qt call. It
 * then turns the outcome into the interface's answer, with std::nullopt where the dialog is
 * cancelled. An empty title becomes programTitle() in message() and password().
 */
#include "QtDialogs.h"

#include "WindowHold.h"

#include <QFileDialog>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::StandardButton toStandard(Dialogs::Button button)
{
    switch (button) {
    case Dialogs::Button::Ok: return QMessageBox::Ok;
    case Dialogs::Button::Yes: return QMessageBox::Yes;
    case Dialogs::Button::No: return QMessageBox::No;
    case Dialogs::Button::Cancel: return QMessageBox::Cancel;
    case Dialogs::Button::None: return QMessageBox::NoButton;
    }
    // Reached only by a value no case names; NoButton matches no button of a box, so message()
    // then sets no default.
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons toStandard(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::Buttons::Ok: return QMessageBox::Ok;
    case Dialogs::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Dialogs::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Dialogs::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    // A value no case names gets a box with just Ok.
    return QMessageBox::Ok;
}

QMessageBox::Icon toStandard(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::None: return QMessageBox::NoIcon;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::Exclamation: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Dialogs::Button QtDialogs::message(QWidget *parent, const QString &title, const QString &text,
                                   Buttons buttons, Icon icon, Button defaultButton)
{
    QMessageBox box(toStandard(icon), title.isEmpty() ? programTitle() : title, text, toStandard(buttons), parent);
    // Button::None maps to NoButton, for which the box has no button, so the cast gives null and
    // the else branch runs; so does a default the box lacks, such as No in an OkCancel box.
    if (auto *preselected = qobject_cast<QPushButton *>(box.button(toStandard(defaultButton)))) {
        box.setDefaultButton(preselected);
    } else {
        // No button of the box is the default: none may take the part on its own.
        for (QAbstractButton *button : box.buttons()) {
            if (auto *push = qobject_cast<QPushButton *>(button))
                push->setAutoDefault(false);
        }
    }
    switch (WindowHold::exec(box)) {
    case QMessageBox::Yes: return Button::Yes;
    case QMessageBox::No: return Button::No;
    case QMessageBox::Ok: return Button::Ok;
    default: return Button::Cancel;   // Escape and the title-bar close count as Cancel
    }
}

namespace {

// Gives the first selected path of an accepted dialog; a rejected dialog, or one accepted with
// nothing selected, gives nothing.
std::optional<QString> chosenFile(QFileDialog &dialog)
{
    if (WindowHold::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtDialogs::openFileName(QWidget *parent, const QString &title, const QString &folder,
                                               const QString &filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only a file that is already there.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::folderName(QWidget *parent, const QString &title, const QString &folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed and one folder is taken, which chosenFile passes back as a path.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::saveFileName(QWidget *parent, const QString &title, const QString &proposedPath,
                                               const QString &filter, const QString &defaultSuffix)
{
    // No folder is passed here; the proposed path reaches the dialog through selectFile below.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added to a name typed without one.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedPath);
    return chosenFile(dialog);
}

std::optional<QFont> QtDialogs::chooseFont(QWidget *parent, const QFont &initial)
{
    // The hold spans the whole static call, which gives no dialog object to hand to
    // WindowHold::exec.
    const WindowHold hold(parent);
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, parent);
    // chosen stays false on Cancel, and the font returned then is not used.
    if (!chosen)
        return std::nullopt;
    return font;
}

std::optional<QColor> QtDialogs::chooseColour(QWidget *parent, const QColor &initial)
{
    const WindowHold hold(parent);
    // An invalid colour is the dialog's answer to Cancel.
    const QColor colour = QColorDialog::getColor(initial, parent);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

std::optional<QString> QtDialogs::password(QWidget *parent, const QString &title, const QString &text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title.isEmpty() ? programTitle() : title);
    dialog.setLabelText(text);
    dialog.setTextEchoMode(QLineEdit::Password);
    // Asks input methods neither to keep nor to predict what is typed.
    dialog.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    if (WindowHold::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
