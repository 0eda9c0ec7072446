// Open-file dialog settings from "desc|pattern" filter texts, and reading the picked picture file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvora::resources {

inline constexpr char16_t kDefaultOpenTitle[] = u"打开文件";
inline constexpr char16_t kDefaultFilterText[] = u"所有文件(*.*)|*.*";
// The filter of every picture chooser (picture import, wallpaper).
inline constexpr char16_t kPictureFilterText[] =
    u"所有图片(*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png|JPEG图片(*.jpg)|*.jpg|位图文件(*.bmp)|*.bmp|"
    u"PNG图片文件(*.png)|*.png|所有文件(*.*)|*.*";

// What to pass to QFileDialog::getOpenFileName.
struct OpenFileRequest {
    QString title;
    QString directory;
    QStringList nameFilters; // join with ";;" for QFileDialog
};

// Builds the dialog request. Empty arguments take the defaults: the title "打开文件", the
// filter "所有文件(*.*)|*.*", the current directory. Each description/pattern pair becomes
// "description (patterns)": a parenthesised pattern list at the end of the description is
// replaced, ";" between patterns becomes a space, and "*.*" becomes "*" because it means
// every file, with or without a dot (an empty pattern list also becomes "*"). A trailing
// description without a pattern is dropped.
OpenFileRequest openFileRequest(const QString& filterText = {}, const QString& directory = {},
                                const QString& title = {});

// The bytes of a picture file the user chose: nullopt when the choice was cancelled (empty
// path) or the file cannot be read (deleted before the dialog closed, no rights). Only a
// regular file of at most kMaxPictureFileBytes (image_loader.h) is read: a path may come from
// a settings file, and must not make the program read a device or block on a pipe.
std::optional<QByteArray> readPictureFile(const QString& path);

} // namespace kelvora::resources
