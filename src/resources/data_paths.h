// Where the program's installed data (archives, fonts) lives, and where the user's own files
// (settings, autosaves, the written-out home page) go.
#pragma once

#include <QString>

namespace kelvora::resources {

// The data folder: $KELVORA_DATA_DIR when set, else share/kelvora beside the folder of the
// running executable (the build leaves bin/ and share/kelvora/ side by side, as an install
// does), so the same binary works from the build tree, from /usr and from an unpacked package.
QString dataDirectory();

// Whether the running executable is in its build tree: the folder above the executable's own
// holds the build's CMakeCache.txt. Anywhere else the program counts as installed, and writes
// nothing beside itself: the user's files go to the XDG folders.
bool runsFromBuildTree();

// The settings file: "config.ini" in the current folder when run from the build tree (./run
// starts the program in build/release), else $XDG_CONFIG_HOME/kelvora/config.ini
// (~/.config/kelvora/config.ini).
QString settingsFilePath();

} // namespace kelvora::resources
