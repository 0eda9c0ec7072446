// The controls of the incoming-call editor (tab "22") by name. The GUI's widgets carry these
// names; the handlers and the page read and write them.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::call_screen {

inline const QString kCallerName = QStringLiteral("编辑框112");
inline const QString kSecondLine = QStringLiteral("编辑框113");
inline const QString kSlideText = QStringLiteral("编辑框114");
inline const QString kLanguage = QStringLiteral("组合框21");
inline const QString kLockMode = QStringLiteral("单选框4");
inline const QString kUnlockedMode = QStringLiteral("单选框3");
inline const QString kWallpaperGroup = QStringLiteral("分组框9");
inline const QString kDefaultWallpaper = QStringLiteral("选择框21"); // the archive's own picture
inline const QString kSharpWallpaper = QStringLiteral("单选框14");   // "联系人壁纸默认"
inline const QString kBlurredWallpaper = QStringLiteral("单选框13"); // "系统壁纸模式"
inline const QString kPickWallpaper = QStringLiteral("按钮4");
// The chosen wallpaper: its picture file's bytes, and the file's path as text to show.
inline const QString kWallpaperPath = QStringLiteral("编辑框111");

inline const QStringList kModeButtons{kLockMode, kUnlockedMode};
inline const QStringList kWallpaperModeButtons{kSharpWallpaper, kBlurredWallpaper};

inline const QStringList kTabControls{
    kCallerName,     kSecondLine,       kSlideText,      kLanguage,         kLockMode,      kUnlockedMode,
    kWallpaperGroup, kDefaultWallpaper, kSharpWallpaper, kBlurredWallpaper, kPickWallpaper, kWallpaperPath,
};

} // namespace kelvora::pages::call_screen
