#include "InitialStyles.h"

#include "ColourValue.h"
#include "ControlStyle.h"
#include "widgets/FittedText.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include <optional>

namespace {

// Colour values as the settings file keeps them; the top bit names a desktop colour.
constexpr qint32 Workspace = qint32(0x8000000C);
constexpr qint32 ButtonShadow = qint32(0x80000010);
constexpr qint32 WindowText = qint32(0x80000008);
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Blue = 0xFF0000;
constexpr qint32 Green = 0x00FF00;
constexpr qint32 Red = 0x0000FF;

const QString Arial = QStringLiteral("Arial");

// Smaller print is not read at a glance: a small screen takes no drawn size below this.
constexpr double ReadablePoints = 8;

enum class Print {
    Scaled,       // carried to the screen, never below ReadablePoints
    // The lists are read on the air and scroll rather than clip: a small screen never
    // shrinks their print below its drawn size.
    NeverSmaller,
    // Scaled, and shown whole: a text too long for its place is shown smaller.
    Whole,
};

struct Style
{
    QStringList controls;
    QString family;
    double points;
    bool bold;
    std::optional<qint32> text;
    std::optional<qint32> background;
    Print print = Print::Scaled;
};

// Frames first, so that what is inside them is styled after them.
const QList<Style> &styles()
{
    static const QList<Style> table = {
        {{"Fra1", "FraStations", "fraFormData", "fraInfo"}, Arial, 13.5, true, White, ButtonShadow},
        {{"FraSearch"}, Arial, 13.5, false, White, ButtonShadow},
        {{"fraAdd"}, QStringLiteral("MS Sans Serif"), 9.75, true, White, ButtonShadow},

        {{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "LblNF1", "lblSG"}, Arial, 12, true, White, {},
         Print::Whole},
        {{"Label8", "Label10"}, Arial, 20.25, true, White, {}, Print::Whole},
        {{"LblNew", "lblName", "lblCS"}, Arial, 9, true, White, {}, Print::Whole},
        {{"lblCall"}, Arial, 10.5, true, White, {}, Print::Whole},
        {{"lblMode"}, Arial, 12, true, WindowText, {}, Print::Whole},

        {{"lblChkins", "lblPwrC", "lblPwrE", "lblMembers"}, Arial, 24, true, Blue, {}, Print::Whole},
        {{"lblNetCtl", "lblNetMgr"}, Arial, 13.5, true, Blue, {}},

        {{"TxtChkin"}, Arial, 28.5, true, {}, Green},
        {{"lst1"}, Arial, 10.5, false, {}, Green, Print::NeverSmaller},
        {{"lstNF", "lstSG"}, Arial, 12, false, {}, Green, Print::NeverSmaller},
        {{"TxtNew", "txtCall", "txtName", "TxtCS"}, Arial, 10.5, false, {}, {}},

        {{"lblIDTime"}, Arial, 36, true, Red, {}, Print::Whole},
        // A word-wrapped BoundedLabel: it shows its words whole by itself.
        {{"lblStatus"}, Arial, 18, true, Red, {}},
        {{"CmdExit"}, Arial, 24, true, {}, Red},
        {{"CmdChange"}, Arial, 12, true, {}, Green},
    };
    return table;
}

double pointsFor(const Style &style, double scale)
{
    if (style.print == Print::NeverSmaller)
        return style.points * std::max(scale, 1.0);
    return std::max(style.points * scale, ReadablePoints);
}

void applyStyle(const QList<QWidget *> &controls, const Style &style, double scale)
{
    ControlStyle::changeFont(controls, [&](QFont &f) {
        f.setFamily(style.family);
        f.setPointSizeF(pointsFor(style, scale));
        f.setBold(style.bold);
        f.setItalic(false);
    });
    for (QWidget *w : controls) {
        if (style.text)
            ControlStyle::setTextColour(w, ColourValue::toColor(*style.text));
        if (style.background)
            ControlStyle::setBackground(w, ColourValue::toColor(*style.background));
        if (auto *label = qobject_cast<QLabel *>(w); label && style.print == Print::Whole)
            FittedText::attach(*label);
    }
}

} // namespace

namespace InitialStyles {

QSize designScreen()
{
    return QSize(1600, 1000);
}

double scaleFor(QSize screen)
{
    if (screen.isEmpty())
        return 1;
    const double scale = std::min(double(screen.width()) / designScreen().width(),
                                  double(screen.height()) / designScreen().height());
    // Half or twice the drawn sizes at most: small print stays readable, large print on screen.
    return std::clamp(scale, 0.5, 2.0);
}

void apply(QWidget &window, QWidget &controls, double scale)
{
    ControlStyle::setBackground(&window, ColourValue::toColor(Workspace));
    for (const Style &style : styles())
        applyStyle(ControlStyle::find(controls, style.controls), style, scale);
}

} // namespace InitialStyles
