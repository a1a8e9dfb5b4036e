#pragma once

#include <QString>

// The folder of the files that ship with the program (sounds, sample preamble, default
// member file): data/ beside the executable, else the installed share folder, else the
// source tree's data/ (a build run from elsewhere).
QString shippedDataFolder();
