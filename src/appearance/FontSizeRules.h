#pragma once

#include <QList>
#include <QString>

#include <optional>

// The point sizes the main window's controls take when a Format font command applies a
// chosen size, when start-up puts the stored sizes back, and when a maximised window puts
// them back again. Each occasion gives some controls the size as it is, some its whole
// points, some held to a largest size. Every size is bounded first: text that is not a
// number, or a size outside the sizes a screen can show, gives no size (the control keeps
// its own), except the lists' size, which then falls back to 10 points. Which fonts to
// change and when is the window's business.
namespace FontSizeRules {

inline constexpr double smallestPoints = 1;
inline constexpr double largestPoints = 288;
inline constexpr int defaultControlsSize = 10;

enum class Occasion {
    ControlsFontCommand,  // CONTROLS Font: the three lists
    FormFontCommand,      // FORM Font: captions and frames
    FormDataFontCommand,  // FormData Font: net control and net manager
    StartScreen,          // start-up, "Screen"/"Size"
    StartForm,            // start-up, "Form"/"Size"
    StartFormData,        // start-up, "FormData"/"Size"
    MaximisedScreen,      // maximising, "Screen"/"Size"
    MaximisedForm,        // maximising, "Form"/"Size"
    MaximisedFormData,    // maximising, "FormData"/"Size"
};

struct ControlFontSize
{
    QString control; // object name
    double points = 0;

    friend bool operator==(const ControlFontSize &, const ControlFontSize &) = default;
};

// The size when it is a number from smallestPoints to largestPoints; otherwise nothing.
std::optional<double> bounded(double points);
// The leading number of a stored size text ("10.5", "12abc"), bounded.
std::optional<double> fromStoredText(const QString &text);

// "Screen"/"Size" as the lists' whole-point size: 12.75 gives 12; 0, 0.5, empty or
// unusable text gives 10.
int controlsFontSize(const QString &storedText);

// The controls and sizes of one occasion for a chosen or stored size, in the order they
// are applied; empty when the size is unusable. The start-up and maximising occasions
// for "Screen" give every list and editor box the lists' whole-point size.
QList<ControlFontSize> sizesFor(Occasion occasion, double points);
QList<ControlFontSize> sizesFor(Occasion occasion, const QString &storedText);

} // namespace FontSizeRules
