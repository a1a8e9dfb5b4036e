#pragma once

class SettingsStore;

// Earlier releases kept the window's place and four switches under "Settings"; nothing
// writes them any more. Each group of four goes as a whole when its first key is found.
void removeEarlierReleaseKeys(SettingsStore &store);
