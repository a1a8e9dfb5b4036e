#pragma once

#include "ControlScaling.h"

#include <QStringList>

#include <optional>

class QWidget;
class SettingsStore;

// The main window's fonts and colours as kept between runs in the sections "Screen"
// (the lists and entry boxes), "Form" (captions, frames, window background, line colour)
// and "FormData" (the net information values). Each group is saved from its reference
// control (the stations list; the POWER caption and the window; the net manager) and
// restored by object name onto every member the window has; a control not built yet is
// passed over. A restored style belongs to its control alone: the controls inside a
// restyled frame keep their own. A stored size outside 1 to 288 points, or a colour that
// is not a 32-bit number, leaves its controls as they are (the lists take 10 points). A
// save reaches the file in one write. When to save and restore is the main window's
// decision.
class Appearance
{
public:
    // `window` carries the background; `controls` holds the styled controls.
    Appearance(QWidget &window, QWidget &controls);

    void restore(const SettingsStore &store);
    void save(SettingsStore &store) const;
    // The "Screen" and "Form" keys without the line colour, as the failure path saves them.
    void saveScreenAndForm(SettingsStore &store) const;
    // A maximised window takes the stored sizes again, some of them without the largest
    // size start-up holds them to.
    void applyMaximisedSizes(const SettingsStore &store);
    // The scaling the window's fonts now follow, which a save undoes.
    void followScaling(const ControlScaling &present) { scaling_ = present; }

    // The colour of the window's grid lines, as a stored colour value (black until restored).
    qint32 lineColour = 0;
    // The whole-point size of the lists, also given to the search lists when they fill.
    int controlsFontSize = 10;
    // The net information size chosen in this run, stored only at the end: until then a
    // maximised window takes it rather than the stored one.
    std::optional<double> chosenFormDataSize;

private:
    void restoreScreen(const SettingsStore &store);
    void restoreForm(const SettingsStore &store);
    void restoreFormData(const SettingsStore &store);

    QWidget &window_;
    QWidget &controls_;
    std::optional<ControlScaling> scaling_;
};
