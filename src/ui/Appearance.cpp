/*
 * Reads the main window's fonts and colours from the stored Screen, Form and FormData sections,
 * applies them to child controls named in fixed lists, and writes the present ones back. Controls
 * are found by object name under the controls widget, and a name with no widget is skipped. Each
 * stored value is applied only when it reads: an empty family, a non-truth word, a size that does
 * not read or an unreadable colour leaves the controls as they are. Before a control changes, its
 * direct children are given their present font and palette as their own, so the change does not
 * spread into them.
 */
#include "Appearance.h"

#include "ColourValue.h"
#include "platform/SettingsStore.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The section names used in the settings store.
const QString Screen = QStringLiteral("Screen");
const QString Form = QStringLiteral("Form");
const QString FormData = QStringLiteral("FormData");

// The lists and entry boxes ("CONTROLS"); the check-in box is the last.
const QStringList ScreenControls = {"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS", "TxtChkin"};
const QStringList FormFontControls = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                      "FraStations", "FraSearch", "fraFormData", "LblNew", "lblCall", "lblName",
                                      "LblNF1", "lblSG", "lblMode", "lblCS", "fraAdd"};
const QStringList FormColourControls = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                        "LblNew", "lblCall", "lblName", "lblCS", "lblMode", "FraStations",
                                        "FraSearch", "fraFormData", "LblNF1", "lblSG", "fraAdd"};
const QStringList FormBackgroundControls = {"LblNew", "lblCall", "lblName", "lblCS", "Fra1", "FraStations", "FraSearch",
                                            "fraFormData", "fraInfo", "LblNF1", "lblSG", "fraAdd"};
const QStringList NetInfoValues = {"lblNetMgr", "lblNetCtl", "lblChkins"};

// Removes every occurrence of each name in `left`; names that are not present are ignored.
QStringList without(QStringList names, const QStringList &left)
{
    for (const QString &name : left)
        names.removeAll(name);
    return names;
}

bool isEntryControl(const QWidget *w)
{
    // Scroll areas, such as lists and text views, and line edits count as entry controls. These
    // draw their text with Text on Base, while other widgets use WindowText on Window.
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w);
}

QPalette::ColorRole textRole(const QWidget *w)
{
    return isEntryControl(w) ? QPalette::Text : QPalette::WindowText;
}

QPalette::ColorRole backgroundRole(const QWidget *w)
{
    return isEntryControl(w) ? QPalette::Base : QPalette::Window;
}

// Gives the controls inside `w` their present font and colours as their own, so that a
// change to `w` stays with `w`.
void keepChildrenAsTheyAre(QWidget *w)
{
    // A list's viewport and scroll bars are parts of the list: they follow it.
    if (isEntryControl(w))
        return;
    // Only direct children are pinned, so a child's own children go on following that child.
    // Children that are windows are skipped, because font and palette do not propagate to windows.
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QFont font = child->font();
        // Setting each property to its present value marks it as the child's own, so later changes
        // to the parent's font no longer reach the child.
        font.setFamily(font.family());
        font.setBold(font.bold());
        font.setItalic(font.italic());
        // A font sized in pixels reports a point size of -1, so in that case the point size is
        // left unset.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF());
        child->setFont(font);
        QPalette palette = child->palette();
        // Only the four roles this file changes are pinned, in each of the three colour groups.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Text, QPalette::Base}) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, palette.color(group, role));
        }
        child->setPalette(palette);
    }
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

void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    keepChildrenAsTheyAre(w);
    QPalette palette = w->palette();
    // setColor without a colour group sets the role in every group.
    palette.setColor(role, colour);
    w->setPalette(palette);
    // Captions stay transparent: their background colour shows only once they are made opaque.
    if (role == QPalette::Window && !qobject_cast<QLabel *>(w))
        w->setAutoFillBackground(true);
}

// The sizes a stored font may have; any other stored size leaves the control as it is.
constexpr double SmallestPoints = 1;
constexpr double LargestPoints = 288;
// The lists' size when none is stored, also for a stored size below one point.
constexpr double DefaultListPoints = 10;

// Point size of the stored text cut to whole points and held to `most`; nothing when the
// text gives no size in bounds.
std::optional<double> storedSize(const QString &text, bool wholePoints, double most)
{
    // Example: "10.7" with wholePoints gives 10, and "20" held to a limit of 18 gives 18.
    const std::optional<double> size = SettingValue::boundedNumber(text, SmallestPoints, LargestPoints);
    if (!size)
        return std::nullopt;
    return std::min(wholePoints ? std::floor(*size) : *size, most);
}

void applySize(const QList<QWidget *> &controls, const QString &text, bool wholePoints, double most)
{
    // A size that does not read changes nothing, children included, because changeFont is never
    // called.
    if (const auto size = storedSize(text, wholePoints, most))
        changeFont(controls, [&](QFont &f) { f.setPointSizeF(*size); });
}

void applyTruth(const QList<QWidget *> &controls, const QString &text, void (QFont::*set)(bool))
{
    // A value that is not a truth word changes nothing. A true or false value sets or clears the
    // property through the QFont member pointer `set`.
    if (!SettingValue::isTruth(text))
        return;
    const bool on = SettingValue::toBool(text);
    changeFont(controls, [&](QFont &f) { (f.*set)(on); });
}

void applyFamily(const QList<QWidget *> &controls, const QString &name)
{
    if (!name.isEmpty())
        changeFont(controls, [&](QFont &f) { f.setFamily(name); });
}

void applyTextColour(const QList<QWidget *> &controls, const QString &text)
{
    // Each control takes the colour in its own role: Text for entry controls and WindowText for
    // the others.
    if (const auto colour = ColourValue::fromText(text)) {
        for (QWidget *w : controls)
            setColour(w, textRole(w), *colour);
    }
}

void applyBackground(const QList<QWidget *> &controls, const QString &text)
{
    if (const auto colour = ColourValue::fromText(text)) {
        for (QWidget *w : controls)
            setColour(w, backgroundRole(w), *colour);
    }
}

void writeFont(SettingsStore &store, const QString &section, const QFont &font)
{
    store.writeSetting(section, QStringLiteral("Font"), font.family());
    store.writeSetting(section, QStringLiteral("Bold"), SettingValue::fromBool(font.bold()));
    store.writeSetting(section, QStringLiteral("Italic"), SettingValue::fromBool(font.italic()));
    // A pixel-sized font has no point size, so the point size measured by QFontInfo is written
    // instead.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    store.writeSetting(section, QStringLiteral("Size"), QString::number(size));
}

} // namespace

Appearance::Appearance(QWidget &window, QWidget &controls)
    : window_(window), controls_(controls)
{
}

QWidget *Appearance::findOne(const QString &name) const
{
    // findChild searches every descendant and returns the first match, or null when no widget has
    // the name.
    return controls_.findChild<QWidget *>(name);
}

QList<QWidget *> Appearance::find(const QStringList &names) const
{
    QList<QWidget *> found;
    for (const QString &name : names) {
        if (QWidget *w = findOne(name))
            found.append(w);
    }
    return found;
}

void Appearance::restore(const SettingsStore &store)
{
    // Each section is read on its own, so a missing or bad value in one section does not stop the
    // others from applying.
    restoreScreen(store);
    restoreForm(store);
    restoreFormData(store);
}

void Appearance::restoreScreen(const SettingsStore &store)
{
    const QList<QWidget *> all = find(ScreenControls);
    // The check-in box takes the family, bold and colours, but not italic or the size, which go to
    // the lists only.
    const QList<QWidget *> lists = find(without(ScreenControls, {"TxtChkin"}));
    applyFamily(all, store.readSetting(Screen, QStringLiteral("Font")));
    applyTruth(all, store.readSetting(Screen, QStringLiteral("Bold")), &QFont::setBold);
    applyTruth(lists, store.readSetting(Screen, QStringLiteral("Italic")), &QFont::setItalic);
    // Unlike the other sizes, the Screen size always applies: when nothing is stored the default
    // of 10 points is used. The value is cut to whole points and kept in controlsFontSize; for
    // example, "12.8" gives 12.
    controlsFontSize = int(std::floor(SettingValue::boundedNumber(store.readSetting(Screen, QStringLiteral("Size")),
                                                                  SmallestPoints, LargestPoints, DefaultListPoints)));
    changeFont(lists, [this](QFont &f) { f.setPointSize(controlsFontSize); });
    applyTextColour(all, store.readSetting(Screen, QStringLiteral("FGColor")));
    // rtfInfo takes the Screen background but not the Screen text colour or font.
    applyBackground(all + find({"rtfInfo"}), store.readSetting(Screen, QStringLiteral("BGColor")));
}

void Appearance::restoreForm(const SettingsStore &store)
{
    const QString storedLine = store.readSetting(Form, QStringLiteral("LineColor"));
    // An empty stored LineColor reads as 0. Text that is not a whole number leaves lineColour as
    // it was.
    bool ok = storedLine.isEmpty();
    const qint32 line = ok ? 0 : storedLine.trimmed().toInt(&ok);
    if (ok)
        lineColour = line;

    const QList<QWidget *> fontControls = find(FormFontControls);
    applyFamily(fontControls, store.readSetting(Form, QStringLiteral("Font")));
    applyTruth(fontControls, store.readSetting(Form, QStringLiteral("Bold")), &QFont::setBold);
    // Label5 and lblMode are left out of the italic setting, but they still take the family and
    // bold.
    applyTruth(find(without(FormFontControls, {"Label5", "lblMode"})), store.readSetting(Form, QStringLiteral("Italic")),
               &QFont::setItalic);
    const QString size = store.readSetting(Form, QStringLiteral("Size"));
    // One stored size goes to three groups: these take it as stored, Label3 cuts it to whole
    // points, and the rest hold it to 18. Example: a stored 20.5 gives 20.5, 20 and 18.
    applySize(find({"Label1", "Label2", "Label4", "Label5", "Label6", "LblNew", "lblCall", "lblName"}), size, false,
              LargestPoints);
    applySize(find({"Label3"}), size, true, LargestPoints);
    applySize(find({"LblNF1", "lblSG", "lblCS", "lblMode", "fraAdd", "FraSearch", "FraStations", "fraFormData"}), size,
              false, 18);
    applyTextColour(find(FormColourControls), store.readSetting(Form, QStringLiteral("FGColor")));
    applyBackground(find(FormBackgroundControls), store.readSetting(Form, QStringLiteral("BGColor")));
    // The Form background also goes to the window itself as its Window colour. setColour turns on
    // autoFillBackground for the window unless the window is a label.
    if (const auto colour = ColourValue::fromText(store.readSetting(Form, QStringLiteral("BGColor"))))
        setColour(&window_, QPalette::Window, *colour);
}

void Appearance::restoreFormData(const SettingsStore &store)
{
    const QList<QWidget *> values = find(NetInfoValues);
    applyFamily(values, store.readSetting(FormData, QStringLiteral("Font")));
    applyTruth(values, store.readSetting(FormData, QStringLiteral("Bold")), &QFont::setBold);
    applyTruth(values, store.readSetting(FormData, QStringLiteral("Italic")), &QFont::setItalic);
    // lblChkins takes the FormData font and colour but not the size. The other two cut the size to
    // whole points and hold it to 14, so 15.6 gives 14.
    applySize(find({"lblNetMgr", "lblNetCtl"}), store.readSetting(FormData, QStringLiteral("Size")), true, 14);
    applyTextColour(values, store.readSetting(FormData, QStringLiteral("FontColor")));
}

void Appearance::saveScreenAndForm(SettingsStore &store) const
{
    const SettingsStore::Batch batch(store);
    // The Screen font and colours are read from lst1 alone; when there is no lst1, nothing is
    // written for Screen.
    if (const QWidget *stations = findOne(QStringLiteral("lst1"))) {
        writeFont(store, Screen, stations->font());
        store.writeSetting(Screen, QStringLiteral("FGCOLOR"), ColourValue::toText(stations->palette().color(textRole(stations))));
        store.writeSetting(Screen, QStringLiteral("BGCOLOR"), ColourValue::toText(stations->palette().color(backgroundRole(stations))));
    }
    // Label1 stands for the Form captions. Without it the Form text colour and font are not
    // written, though the window's background still is.
    const QWidget *powerCaption = findOne(QStringLiteral("Label1"));
    if (powerCaption)
        store.writeSetting(Form, QStringLiteral("FGCOLOR"), ColourValue::toText(powerCaption->palette().color(QPalette::WindowText)));
    store.writeSetting(Form, QStringLiteral("BGCOLOR"), ColourValue::toText(window_.palette().color(QPalette::Window)));
    if (powerCaption)
        writeFont(store, Form, powerCaption->font());
}

void Appearance::save(SettingsStore &store) const
{
    const SettingsStore::Batch batch(store);
    // saveScreenAndForm opens its own Batch inside this one.
    saveScreenAndForm(store);
    // lblNetMgr stands for all the FormData values.
    if (const QWidget *netMgr = findOne(QStringLiteral("lblNetMgr"))) {
        writeFont(store, FormData, netMgr->font());
        store.writeSetting(FormData, QStringLiteral("FontColor"), ColourValue::toText(netMgr->palette().color(QPalette::WindowText)));
    }
    // LineColor is written as a decimal number, which restoreForm reads back with toInt.
    store.writeSetting(Form, QStringLiteral("LineColor"), QString::number(lineColour));
}
