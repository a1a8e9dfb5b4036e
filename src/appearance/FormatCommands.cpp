/*
 * Wires each Format menu entry to a command that opens a font or colour chooser seeded from one
 * control's present style, applies the choice to a named group of controls found on the layout
 * surface, and then emits applied(). The font commands set the face through setFace first, then
 * the size through FontSizeRules::sizesFor for their occasion, and only then read the size back
 * from one control to keep it. CONTROLS Font writes "Screen"/"Size", FORM Font writes four "Form"
 * keys in one batch, and FormData Font keeps its size in Appearance. Cancelling any chooser
 * returns before anything changes.
 */
#include "FormatCommands.h"

#include "Appearance.h"
#include "ColourValue.h"
#include "ControlStyle.h"
#include "FontSizeRules.h"
#include "LayoutSurface.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QFontInfo>
#include <QWidget>

using FontSizeRules::Occasion;

namespace {

// The lists and entry boxes that CONTROLS Font Colour recolours; controlsBackground takes all of
// them but the first and adds "lst1" and "rtfInfo" in front.
const QStringList EntryControls = {"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS", "TxtChkin"};
// The captions and frames of FORM Font: all of them take the family, bold and italic, and
// "TxtChkin" takes only the family.
const QStringList FormCaptions = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "LblNF1", "lblSG",
                                  "LblNew", "lblCall", "lblName", "lblCS", "FraStations", "FraSearch",
                                  "fraFormData", "fraAdd"};
// The same names as FormCaptions in another order, recoloured by FORM Font Colour.
const QStringList FormTextColour = {"LblNew", "lblCall", "lblName", "lblCS", "Label1", "Label2", "Label3", "Label4",
                                    "Label5", "Label6", "LblNF1", "lblSG", "FraStations", "FraSearch",
                                    "fraFormData", "fraAdd"};
const QStringList NetInfoValues = {"lblNetMgr", "lblNetCtl", "lblChkins"};

// A null entry is left disabled and unconnected, so a menu without one of the commands simply has
// nothing to trigger it.
void connectEntry(QAction *entry, FormatCommands *commands, void (FormatCommands::*command)())
{
    if (entry) {
        entry->setEnabled(true);
        QObject::connect(entry, &QAction::triggered, commands, command);
    }
}

// Copies only the face: bold and italic always, and the family only when withFamily is set; the
// point size is left to applySizes.
void setFace(const QList<QWidget *> &controls, const QFont &chosen, bool withFamily)
{
    ControlStyle::changeFont(controls, [&](QFont &f) {
        if (withFamily)
            f.setFamily(chosen.family());
        f.setBold(chosen.bold());
        f.setItalic(chosen.italic());
    });
}

// A font set in pixels reports a pointSizeF of -1, so the resolved size from QFontInfo is used
// instead, and a stored size is always a real point size.
double pointsOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

FormatCommands::FormatCommands(Entries entries, QWidget &window, LayoutSurface &surface, Appearance &appearance,
                               Dialogs &dialogs, SettingsStore &settings, QObject *parent)
    : QObject(parent), window_(window), surface_(surface), appearance_(appearance), dialogs_(dialogs),
      settings_(settings)
{
    connectEntry(entries.controlsFont, this, &FormatCommands::controlsFont);
    connectEntry(entries.controlsFontColour, this, &FormatCommands::controlsFontColour);
    connectEntry(entries.controlsBackground, this, &FormatCommands::controlsBackground);
    connectEntry(entries.formFont, this, &FormatCommands::formFont);
    connectEntry(entries.formFontColour, this, &FormatCommands::formFontColour);
    connectEntry(entries.formBackground, this, &FormatCommands::formBackground);
    connectEntry(entries.formLineColour, this, &FormatCommands::formLineColour);
    connectEntry(entries.netInfoFont, this, &FormatCommands::netInfoFont);
    connectEntry(entries.netInfoFontColour, this, &FormatCommands::netInfoFontColour);
    connectEntry(entries.memberColour, this, &FormatCommands::memberColour);
}

QWidget *FormatCommands::control(const QString &name) const
{
    return ControlStyle::findOne(surface_, name);
}

QList<QWidget *> FormatCommands::controls(const QStringList &names) const
{
    return ControlStyle::find(surface_, names);
}

// Seeds the dialog with the named control's font, or with the window's font when no control has
// that name.
std::optional<QFont> FormatCommands::askFont(const QString &from)
{
    const QWidget *source = control(from);
    return dialogs_.chooseFont(&window_, source ? source->font() : window_.font());
}

std::optional<QColor> FormatCommands::askColour(const QColor &from)
{
    return dialogs_.chooseColour(&window_, from);
}

void FormatCommands::applySizes(FontSizeRules::Occasion occasion, double chosenPoints)
{
    QStringList sized;
    for (const FontSizeRules::ControlFontSize &size : FontSizeRules::sizesFor(occasion, chosenPoints)) {
        if (QWidget *w = control(size.control)) {
            ControlStyle::setPointSize(w, size.points);
            sized.append(size.control);
        }
    }
    if (!sized.isEmpty())
        emit sizesChosen(sized);
}

void FormatCommands::recolourText(const QString &from, const QStringList &to)
{
    const QWidget *source = control(from);
    // Black is the starting colour when the source control is missing; the chosen colour still
    // goes to every control found in `to`.
    const auto chosen = askColour(source ? ControlStyle::textColour(source) : QColor(Qt::black));
    if (!chosen)
        return;
    for (QWidget *w : controls(to))
        ControlStyle::setTextColour(w, *chosen);
    emit applied();
}

void FormatCommands::controlsFont()
{
    const auto chosen = askFont(QStringLiteral("lst1"));
    if (!chosen)
        return;
    // Face before size: applySizes then sets the points on fonts that already carry the new
    // family.
    setFace(controls({"lst1", "lstNF", "lstSG"}), *chosen, true);
    applySizes(Occasion::ControlsFontCommand, chosen->pointSizeF());
    setFace(controls({"TxtChkin"}), *chosen, false);
    // The stored size is read back from "lst1" after sizing, so it is the size the list actually
    // took, not necessarily the size chosen in the dialog.
    if (const QWidget *stations = control(QStringLiteral("lst1")))
        settings_.writeSetting(QStringLiteral("Screen"), QStringLiteral("Size"), QString::number(pointsOf(stations->font())));
    emit applied();
}

void FormatCommands::controlsFontColour()
{
    recolourText(QStringLiteral("lst1"), EntryControls);
}

void FormatCommands::controlsBackground()
{
    const QWidget *stations = control(QStringLiteral("lst1"));
    const auto chosen = askColour(stations ? ControlStyle::background(stations) : QColor(Qt::white));
    if (!chosen)
        return;
    // "lst1" comes first and appears only once, because mid(1) drops it from EntryControls.
    for (QWidget *w : controls(QStringList{"lst1", "rtfInfo"} + EntryControls.mid(1)))
        ControlStyle::setBackground(w, *chosen);
    emit applied();
}

void FormatCommands::formFont()
{
    const auto chosen = askFont(QStringLiteral("Label3"));
    if (!chosen)
        return;
    // Family alone goes to the check-in box; the following setFace leaves it out, so its bold and
    // italic stay as they were.
    ControlStyle::changeFont(controls(QStringList{"TxtChkin"} + FormCaptions),
                             [&](QFont &f) { f.setFamily(chosen->family()); });
    setFace(controls(FormCaptions), *chosen, false);
    applySizes(Occasion::FormFontCommand, chosen->pointSizeF());
    // "Label1" stands for all the captions; the Batch holds for this scope so the four keys are
    // written together.
    if (const QWidget *powerCaption = control(QStringLiteral("Label1"))) {
        const SettingsStore::Batch batch(settings_);
        const QFont font = powerCaption->font();
        settings_.writeSetting(QStringLiteral("Form"), QStringLiteral("Font"), font.family());
        settings_.writeSetting(QStringLiteral("Form"), QStringLiteral("Bold"), SettingValue::fromBool(font.bold()));
        settings_.writeSetting(QStringLiteral("Form"), QStringLiteral("Italic"), SettingValue::fromBool(font.italic()));
        settings_.writeSetting(QStringLiteral("Form"), QStringLiteral("Size"), QString::number(pointsOf(font)));
    }
    emit applied();
}

void FormatCommands::formFontColour()
{
    recolourText(QStringLiteral("Label1"), FormTextColour);
}

void FormatCommands::formBackground()
{
    const auto chosen = askColour(window_.palette().color(QPalette::Window));
    if (!chosen)
        return;
    ControlStyle::setBackground(&window_, *chosen);
    for (QWidget *w : controls({"Fra1", "FraStations", "FraSearch", "fraFormData", "fraAdd"}))
        ControlStyle::setBackground(w, *chosen);
    // Repaints the window so the new background shows behind the frames at once.
    window_.update();
    emit applied();
}

void FormatCommands::formLineColour()
{
    const auto chosen = askColour(ColourValue::toColor(appearance_.lineColour));
    if (!chosen)
        return;
    // The colour is kept both in Appearance, in its stored form, and on the surface, which redraws
    // the lines at once.
    appearance_.lineColour = ColourValue::fromColor(*chosen);
    surface_.setLineColour(*chosen);
    emit applied();
}

void FormatCommands::netInfoFont()
{
    const auto chosen = askFont(QStringLiteral("lblNetMgr"));
    if (!chosen)
        return;
    setFace(controls(NetInfoValues), *chosen, true);
    applySizes(Occasion::FormDataFontCommand, chosen->pointSizeF());
    // Kept only in Appearance here; nothing is written to the settings by this command.
    if (const QWidget *netMgr = control(QStringLiteral("lblNetMgr")))
        appearance_.chosenFormDataSize = pointsOf(netMgr->font());
    emit applied();
}

void FormatCommands::netInfoFontColour()
{
    recolourText(QStringLiteral("lblChkins"), {"lblChkins", "lblNetCtl", "lblNetMgr"});
}

void FormatCommands::memberColour()
{
    recolourText(QStringLiteral("lblMembers"), {"lblMembers"});
}
