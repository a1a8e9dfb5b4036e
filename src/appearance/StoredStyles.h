#pragma once

class SettingsStore;

// Which styles in the settings file are worth restoring. Releases without the Format
// menu stored the toolkit's plain styles at every end, and restored them at the next
// start, so a returning operator never saw the window's own design. Their files are
// known by the marker this release adds beside the styles ("First"/"InitialStyles")
// being absent while the styles hold what only those releases wrote: no bold in the
// lists, the captions or the net information values, and black grid lines. Such styles
// are removed, so the window's design stands once and is stored at the next end; a file
// with any other style (one edited by hand) keeps it. Options, identity and the month's
// figures are never touched.
namespace StoredStyles {

// The marker that styles in the file were written by this release.
void markAsThisRelease(SettingsStore &store);
// Removes the plain styles of an earlier release and marks the file; true when it did.
bool forgetEarlierReleaseStyles(SettingsStore &store);

} // namespace StoredStyles
