// The output-directory window's rules: what its field starts with, "应用" and "打开保存的目录",
// with their messages. The directory is kept as "general" / "outfile" in the settings.
#pragma once

#include "core/prompter.h"
#include "core/settings_store.h"

#include <QString>
#include <functional>

namespace kelvora::app {

inline const QString kOutputSection = QStringLiteral("general");
inline const QString kOutputKey = QStringLiteral("outfile");

// The folder offered before the user chose one: the user's pictures folder (their home
// when the system names none). Never the program's own folder, which a user cannot find
// and often cannot write.
QString defaultOutputDirectory();

// The stored directory, or `fallback` when none is stored.
QString storedOutputDirectory(const core::SettingsStore& settings, const QString& fallback);

// Before the first export: when no directory is stored yet, the default one is made and
// stored, so the export writes there instead of asking for a folder the user never chose.
void ensureOutputDirectory(core::SettingsStore& settings);

// "应用": stores `path` when it is an existing directory ("重新设置输出目录成功！") or leaves the
// stored one ("重新设置输出目录失败！\r\n请检查该目录是否存在！"; a directory the program may not
// write to gets a message saying so). True when stored.
bool applyOutputDirectory(core::SettingsStore& settings, core::Prompter& prompter, const QString& path);

// "打开保存的目录": hands an existing directory to `open` (the desktop's file manager), or
// warns "目录都不存在你让我怎么打开!?".
bool openOutputDirectory(core::Prompter& prompter, const QString& path,
                         const std::function<bool(const QString& directory)>& open);

} // namespace kelvora::app
