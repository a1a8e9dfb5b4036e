/*
 * Carries the main window's fonts and colours between the settings store and its controls. restore
 * reads the "Screen", "Form" and "FormData" sections in that order and lays each stored value onto
 * the controls named in the lists below, using ControlStyle for fonts and colours and
 * FontSizeRules for the size each control takes. A stored value that does not parse leaves its
 * controls untouched. save reads the values back from one reference control per section, and
 * followScaling lets it undo the resize scaling so that the stored size is the start-up one.
 * applyMaximisedSizes reruns only the size rules.
 */
#include "Appearance.h"

#include "ColourValue.h"
#include "ControlStyle.h"
#include "FontSizeRules.h"
#include "StoredStyles.h"
#include "platform/SettingsStore.h"

#include <QFontInfo>
#include <QWidget>

using FontSizeRules::Occasion;

namespace {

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

// Returns `names` without any entry of `left`; taking `names` by value leaves the shared lists
// intact.
QStringList without(QStringList names, const QStringList &left)
{
    for (const QString &name : left)
        names.removeAll(name);
    return names;
}

// Acts only on text that SettingValue::isTruth accepts, so an empty or unreadable "Bold" or
// "Italic" leaves the fonts as they are rather than switching the style off; `set` picks which
// QFont flag gets the value.
void applyTruth(const QList<QWidget *> &controls, const QString &text, void (QFont::*set)(bool))
{
    if (!SettingValue::isTruth(text))
        return;
    const bool on = SettingValue::toBool(text);
    ControlStyle::changeFont(controls, [&](QFont &f) { (f.*set)(on); });
}

void applyFamily(const QList<QWidget *> &controls, const QString &name)
{
    if (!name.isEmpty())
        ControlStyle::changeFont(controls, [&](QFont &f) { f.setFamily(name); });
}

void applyTextColour(const QList<QWidget *> &controls, const QString &text)
{
    // Text that ColourValue cannot read as a whole number sets nothing, here and in
    // applyBackground.
    if (const auto colour = ColourValue::fromText(text)) {
        for (QWidget *w : controls)
            ControlStyle::setTextColour(w, *colour);
    }
}

void applyBackground(const QList<QWidget *> &controls, const QString &text)
{
    if (const auto colour = ColourValue::fromText(text)) {
        for (QWidget *w : controls)
            ControlStyle::setBackground(w, *colour);
    }
}

// Asks FontSizeRules for this occasion's size for each control and sets it on the control of that
// name under `root`, skipping names that have no control. An unreadable size leaves only the rules
// that need no number.
void applySizes(const QWidget &root, Occasion occasion, const QString &storedSize)
{
    for (const FontSizeRules::ControlFontSize &size : FontSizeRules::sizesFor(occasion, storedSize)) {
        if (QWidget *w = ControlStyle::findOne(root, size.control))
            ControlStyle::setPointSize(w, size.points);
    }
}

// The size is written as the start-up window would show it: `scaling` carries it back.
void writeFont(SettingsStore &store, const QString &section, const QFont &font,
               const std::optional<ControlScaling> &scaling)
{
    store.writeSetting(section, QStringLiteral("Font"), font.family());
    store.writeSetting(section, QStringLiteral("Bold"), SettingValue::fromBool(font.bold()));
    store.writeSetting(section, QStringLiteral("Italic"), SettingValue::fromBool(font.italic()));
    // A font sized in pixels reports a point size of -1, so the size actually rendered is taken
    // from QFontInfo instead.
    const double shown = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    // With a scaling, the shown size is turned back into the start-up size: at a height ratio of
    // 1.5, a shown 15 points is stored as 10. Without a scaling, or when that gives nothing, the
    // shown size is stored as it is.
    const std::optional<double> size = scaling ? scaling->startFontSize(shown) : std::nullopt;
    store.writeSetting(section, QStringLiteral("Size"), QString::number(size.value_or(shown)));
}

} // namespace

Appearance::Appearance(QWidget &window, QWidget &controls)
    : window_(window), controls_(controls)
{
}

void Appearance::restore(const SettingsStore &store)
{
    restoreScreen(store);
    restoreForm(store);
    restoreFormData(store);
}

void Appearance::restoreScreen(const SettingsStore &store)
{
    // `all` serves family, bold, text colour and background. Only the check-in box is spared
    // italics, and "rtfInfo" takes the background alone.
    const QList<QWidget *> all = ControlStyle::find(controls_, ScreenControls);
    const QString size = store.readSetting(Screen, QStringLiteral("Size"));
    applyFamily(all, store.readSetting(Screen, QStringLiteral("Font")));
    applyTruth(all, store.readSetting(Screen, QStringLiteral("Bold")), &QFont::setBold);
    applyTruth(ControlStyle::find(controls_, without(ScreenControls, {"TxtChkin"})),
               store.readSetting(Screen, QStringLiteral("Italic")), &QFont::setItalic);
    // Set even when none of the lists is found; a missing or out-of-range size gives the default
    // of 10.
    controlsFontSize = FontSizeRules::controlsFontSize(size);
    applySizes(controls_, Occasion::StartScreen, size);
    applyTextColour(all, store.readSetting(Screen, QStringLiteral("FGColor")));
    applyBackground(all + ControlStyle::find(controls_, {"rtfInfo"}), store.readSetting(Screen, QStringLiteral("BGColor")));
}

void Appearance::restoreForm(const SettingsStore &store)
{
    const QString storedLine = store.readSetting(Form, QStringLiteral("LineColor"));
    // An empty "LineColor" counts as 0, a number such as " 255 " sets 255, and any other text
    // keeps the present lineColour.
    bool ok = storedLine.isEmpty();
    const qint32 line = ok ? 0 : storedLine.trimmed().toInt(&ok);
    if (ok)
        lineColour = line;

    const QList<QWidget *> fontControls = ControlStyle::find(controls_, FormFontControls);
    applyFamily(fontControls, store.readSetting(Form, QStringLiteral("Font")));
    applyTruth(fontControls, store.readSetting(Form, QStringLiteral("Bold")), &QFont::setBold);
    // Label5 and lblMode take the bold setting but never the stored italic.
    applyTruth(ControlStyle::find(controls_, without(FormFontControls, {"Label5", "lblMode"})),
               store.readSetting(Form, QStringLiteral("Italic")), &QFont::setItalic);
    applySizes(controls_, Occasion::StartForm, store.readSetting(Form, QStringLiteral("Size")));
    applyTextColour(ControlStyle::find(controls_, FormColourControls), store.readSetting(Form, QStringLiteral("FGColor")));
    const QString background = store.readSetting(Form, QStringLiteral("BGColor"));
    applyBackground(ControlStyle::find(controls_, FormBackgroundControls), background);
    applyBackground({&window_}, background);
}

void Appearance::restoreFormData(const SettingsStore &store)
{
    // The size rules name only lblNetMgr and lblNetCtl, so lblChkins takes family, bold, italic
    // and colour here but keeps its size.
    const QList<QWidget *> values = ControlStyle::find(controls_, NetInfoValues);
    applyFamily(values, store.readSetting(FormData, QStringLiteral("Font")));
    applyTruth(values, store.readSetting(FormData, QStringLiteral("Bold")), &QFont::setBold);
    applyTruth(values, store.readSetting(FormData, QStringLiteral("Italic")), &QFont::setItalic);
    applySizes(controls_, Occasion::StartFormData, store.readSetting(FormData, QStringLiteral("Size")));
    applyTextColour(values, store.readSetting(FormData, QStringLiteral("FontColor")));
}

void Appearance::applyMaximisedSizes(const SettingsStore &store)
{
    const QString screenSize = store.readSetting(Screen, QStringLiteral("Size"));
    controlsFontSize = FontSizeRules::controlsFontSize(screenSize);
    applySizes(controls_, Occasion::MaximisedScreen, screenSize);
    applySizes(controls_, Occasion::MaximisedForm, store.readSetting(Form, QStringLiteral("Size")));
    // A size chosen in this run wins over the stored one. It is turned into text so that it passes
    // the same bounds check as a stored value; for example, 12.5 becomes "12.5".
    applySizes(controls_, Occasion::MaximisedFormData,
               chosenFormDataSize ? QString::number(*chosenFormDataSize)
                                  : store.readSetting(FormData, QStringLiteral("Size")));
}

void Appearance::saveScreenAndForm(SettingsStore &store) const
{
    const SettingsStore::Batch batch(store);
    // The stations list stands for the whole "Screen" group: without it, no Screen key is written.
    if (const QWidget *stations = ControlStyle::findOne(controls_, QStringLiteral("lst1"))) {
        writeFont(store, Screen, stations->font(), scaling_);
        store.writeSetting(Screen, QStringLiteral("FGCOLOR"), ColourValue::toText(ControlStyle::textColour(stations)));
        store.writeSetting(Screen, QStringLiteral("BGCOLOR"), ColourValue::toText(ControlStyle::background(stations)));
    }
    const QWidget *powerCaption = ControlStyle::findOne(controls_, QStringLiteral("Label1"));
    if (powerCaption)
        store.writeSetting(Form, QStringLiteral("FGCOLOR"), ColourValue::toText(ControlStyle::textColour(powerCaption)));
    // The Form background comes from the window's palette rather than a caption, so it is written
    // even when Label1 is missing.
    store.writeSetting(Form, QStringLiteral("BGCOLOR"), ColourValue::toText(window_.palette().color(QPalette::Window)));
    if (powerCaption)
        writeFont(store, Form, powerCaption->font(), scaling_);
}

void Appearance::save(SettingsStore &store) const
{
    const SettingsStore::Batch batch(store);
    saveScreenAndForm(store);
    // The net manager value stands for the "FormData" group, as the stations list does for
    // "Screen".
    if (const QWidget *netMgr = ControlStyle::findOne(controls_, QStringLiteral("lblNetMgr"))) {
        writeFont(store, FormData, netMgr->font(), scaling_);
        store.writeSetting(FormData, QStringLiteral("FontColor"), ColourValue::toText(ControlStyle::textColour(netMgr)));
    }
    // Written as decimal text, the form restoreForm reads back.
    store.writeSetting(Form, QStringLiteral("LineColor"), QString::number(lineColour));
    StoredStyles::markAsThisRelease(store);
}
