/*
 * Reads and sets the font and colours of named controls, keeping each change on the control it is
 * made to. The palette role for a control's text and background follows its kind, so reads and
 * writes meet the same role. Before a font or colour is set on a container, its direct children
 * have their present values set explicitly. In Qt, that stops the parent's new font or palette
 * from reaching them.
 */
#include "ControlStyle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// List views and text edits are scroll areas; line edits are the single-line boxes.
bool isEntryControl(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w);
}

QPalette::ColorRole textRole(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return QPalette::ButtonText;
    return isEntryControl(w) ? QPalette::Text : QPalette::WindowText;
}

QPalette::ColorRole backgroundRole(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return QPalette::Button;
    return isEntryControl(w) ? QPalette::Base : QPalette::Window;
}

// Gives the controls inside `w` their present font and colours as their own, so that a
// change to `w` stays with `w`.
void keepChildrenAsTheyAre(QWidget *w)
{
    // A list's viewport and scroll bars, a button's face, are parts of the control: they follow it.
    if (isEntryControl(w) || qobject_cast<QAbstractButton *>(w))
        return;
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QFont font = child->font();
        // Setting each attribute to its own value marks it as set on the child, so the child no
        // longer inherits it when the parent's font changes.
        font.setFamily(font.family());
        font.setBold(font.bold());
        font.setItalic(font.italic());
        // A pixel-sized font reports no point size, so it is left alone and its pixel size is not
        // lost.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF());
        child->setFont(font);
        QPalette palette = child->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base,
                                         QPalette::Button, QPalette::ButtonText}) {
            // Every colour group is pinned, so an inactive or disabled child also keeps its
            // colours.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, palette.color(group, role));
        }
        child->setPalette(palette);
    }
}

void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    keepChildrenAsTheyAre(w);
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

namespace ControlStyle {

QWidget *findOne(const QWidget &root, const QString &name)
{
    return root.findChild<QWidget *>(name);
}

QList<QWidget *> find(const QWidget &root, const QStringList &names)
{
    QList<QWidget *> found;
    for (const QString &name : names) {
        if (QWidget *w = findOne(root, name))
            found.append(w);
    }
    return found;
}

void changeFont(const QList<QWidget *> &controls, const std::function<void(QFont &)> &change)
{
    for (QWidget *w : controls) {
        keepChildrenAsTheyAre(w);
        QFont font = w->font();
        change(font);
        w->setFont(font);
    }
}

void setPointSize(QWidget *control, double points)
{
    changeFont({control}, [points](QFont &f) { f.setPointSizeF(points); });
}

QColor textColour(const QWidget *control)
{
    return control->palette().color(textRole(control));
}

QColor background(const QWidget *control)
{
    return control->palette().color(backgroundRole(control));
}

void setTextColour(QWidget *control, const QColor &colour)
{
    setColour(control, textRole(control), colour);
}

void setBackground(QWidget *control, const QColor &colour)
{
    setColour(control, backgroundRole(control), colour);
    // Without auto-fill, a child widget does not paint its Window role. Labels are left
    // transparent, and a window paints its own background.
    if (!qobject_cast<QLabel *>(control) && !control->isWindow())
        control->setAutoFillBackground(true);
}

} // namespace ControlStyle
