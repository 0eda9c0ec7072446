// Reading and writing the status-bar options in the "header" section of the settings store.
#pragma once

#include "core/settings_store.h"
#include "core/status_bar_settings.h"

namespace kelvora::screen {

inline const QString kStatusBarSection = QStringLiteral("header");

// Reads the thirteen keys into `settings`. A missing key reads as empty text: 0 for numbers
// (as does any text that is no number or out of the option's range), false for flags (true
// exactly for "1"); a text longer than core::kMaxTextLength reads as empty. The style is not
// stored and stays as it is.
void loadStatusBarSettings(const core::SettingsStore& store, core::StatusBarSettings& settings);

// Writes the thirteen keys: numbers in decimal, flags as "1" or "0".
void saveStatusBarSettings(core::SettingsStore& store, const core::StatusBarSettings& settings);

// Whether the store holds a status bar to load: a non-empty "时间". Without one the options
// are made up at random.
bool hasStoredStatusBar(const core::SettingsStore& store);

} // namespace kelvora::screen
