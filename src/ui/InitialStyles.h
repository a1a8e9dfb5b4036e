#pragma once

class QWidget;

// The main window's design: the fonts and colours its controls have until stored styles
// or the Format commands change them. Grey frames with white captions on the workspace
// grey, white captions, blue figures, green lists and check-in box, a red "73". Colours
// named after the desktop's roles (workspace, button shadow, window text) follow its
// palette. Controls are found by object name; one that is missing is passed over.
namespace InitialStyles {

void apply(QWidget &window, QWidget &controls);

} // namespace InitialStyles
