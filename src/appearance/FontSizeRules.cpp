/*
 * Decides which font size each named control takes on each occasion, from one stored or chosen
 * number. The rules table lists, for each occasion, groups of controls, how the number is cut (as
 * it is, down to whole points, or by the lists' rule) and the largest size allowed. sizesFor picks
 * one occasion's rules in table order and expands them into pairs of control and size. A number
 * outside the smallest and largest sizes counts as no number.
 */
#include "FontSizeRules.h"

#include "platform/SettingsStore.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace FontSizeRules {

namespace {

enum class Cut {
    AsIs,
    WholePoints,
    ListsSize, // whole points, and 10 when that leaves nothing usable
};

// Infinity makes std::min keep the size, so a rule with this cap has no upper limit.
constexpr double NoLargest = std::numeric_limits<double>::infinity();

struct Rule
{
    Occasion occasion;
    Cut cut;
    double largest;
    QStringList controls;
};

const QStringList Labels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
const QStringList ListsAndEditorBoxes = {"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS"};
const QStringList NetInfoValues = {"lblNetMgr", "lblNetCtl"};

// In the order each occasion applies them.
const QList<Rule> &rules()
{
    // StartForm with 20.5 points, for example, gives Label1 20.5, Label3 20 and the capped group,
    // such as FraSearch, 18.
    static const QList<Rule> table = {
        {Occasion::ControlsFontCommand, Cut::WholePoints, NoLargest, {"lst1", "lstNF", "lstSG"}},

        {Occasion::FormFontCommand, Cut::WholePoints, NoLargest, Labels},
        {Occasion::FormFontCommand, Cut::AsIs, NoLargest, {"LblNew", "lblCall", "lblName"}},
        {Occasion::FormFontCommand, Cut::AsIs, 18, {"LblNF1", "lblSG", "lblCS"}},
        {Occasion::FormFontCommand, Cut::WholePoints, 18, {"FraSearch", "FraStations", "fraFormData"}},
        {Occasion::FormFontCommand, Cut::WholePoints, NoLargest, {"fraAdd"}},

        {Occasion::FormDataFontCommand, Cut::WholePoints, 14, NetInfoValues},

        {Occasion::StartScreen, Cut::ListsSize, NoLargest, ListsAndEditorBoxes},

        {Occasion::StartForm, Cut::AsIs, NoLargest,
         {"Label1", "Label2", "Label4", "Label5", "Label6", "LblNew", "lblCall", "lblName"}},
        {Occasion::StartForm, Cut::WholePoints, NoLargest, {"Label3"}},
        {Occasion::StartForm, Cut::AsIs, 18,
         {"LblNF1", "lblSG", "lblCS", "lblMode", "fraAdd", "FraSearch", "FraStations", "fraFormData"}},

        {Occasion::StartFormData, Cut::WholePoints, 14, NetInfoValues},

        {Occasion::MaximisedScreen, Cut::ListsSize, NoLargest, ListsAndEditorBoxes},

        {Occasion::MaximisedForm, Cut::WholePoints, NoLargest,
         {"Label1", "Label2", "Label3", "Label4", "Label6", "LblNew", "lblCall", "lblName", "lblCS", "lblMode",
          "fraAdd"}},
        {Occasion::MaximisedForm, Cut::AsIs, NoLargest, {"Label5"}},
        {Occasion::MaximisedForm, Cut::WholePoints, 18, {"FraSearch", "FraStations", "fraFormData"}},

        {Occasion::MaximisedFormData, Cut::AsIs, NoLargest, NetInfoValues},
    };
    return table;
}

std::optional<double> cut(Cut how, double largest, std::optional<double> points)
{
    // The lists' rule is the only one that yields a size without a number, so an unreadable
    // "Screen" size still sets the lists and boxes to the default.
    if (how == Cut::ListsSize)
        return points ? std::floor(*points) : defaultControlsSize;
    if (!points)
        return std::nullopt;
    // Flooring comes before the cap: under a cap of 14, 14.9 becomes 14 and 13.9 becomes 13.
    const double size = how == Cut::WholePoints ? std::floor(*points) : *points;
    return std::min(size, largest);
}

QList<ControlFontSize> sizesOf(Occasion occasion, std::optional<double> points)
{
    QList<ControlFontSize> sizes;
    for (const Rule &rule : rules()) {
        if (rule.occasion != occasion)
            continue;
        const std::optional<double> size = cut(rule.cut, rule.largest, points);
        // With no number, every rule but the lists' is skipped, and its controls keep their
        // present size.
        if (!size)
            continue;
        for (const QString &control : rule.controls)
            sizes.append({control, *size});
    }
    return sizes;
}

} // namespace

std::optional<double> bounded(double points)
{
    // NaN and infinity fail isfinite and are refused along with sizes out of range.
    if (!std::isfinite(points) || points < smallestPoints || points > largestPoints)
        return std::nullopt;
    return points;
}

std::optional<double> fromStoredText(const QString &text)
{
    return bounded(SettingValue::leadingNumber(text));
}

int controlsFontSize(const QString &storedText)
{
    // Bounded first, so the cut to whole points never sees a number an int cannot hold.
    const std::optional<double> size = fromStoredText(storedText);
    return size ? int(std::floor(*size)) : defaultControlsSize;
}

QList<ControlFontSize> sizesFor(Occasion occasion, double points)
{
    return sizesOf(occasion, bounded(points));
}

QList<ControlFontSize> sizesFor(Occasion occasion, const QString &storedText)
{
    return sizesOf(occasion, fromStoredText(storedText));
}

} // namespace FontSizeRules
