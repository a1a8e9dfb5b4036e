#pragma once

#include <QSize>

class QWidget;

// The main window's design: the fonts and colours its controls have until stored styles
// or the Format commands change them. Grey frames with white captions on the workspace
// grey, white captions, blue figures, green lists and check-in box, a red "73". Colours
// named after the desktop's roles (workspace, button shadow, window text) follow its
// palette. Controls are found by object name; one that is missing is passed over.
//
// The point sizes are drawn for a screen of designScreen() pixels; on another screen they
// are carried to it once, by the smaller of the two ratios, so that the captions fit the
// proportional arrangement wherever it runs, but never below 8 points; the lists, which
// scroll rather than clip, are never made smaller than drawn. An unmeasured screen takes
// them as drawn. Captions and the NET INFO figures are shown whole (FittedText): where a
// text is too long for its place, it is shown smaller, never cut; the lists and the CALL
// box keep their print.
namespace InitialStyles {

QSize designScreen();
double scaleFor(QSize screen);
void apply(QWidget &window, QWidget &controls, double scale = 1);

} // namespace InitialStyles
