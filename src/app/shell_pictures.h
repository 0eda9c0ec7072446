// The pictures of the start-up window and the shell, read from the program's UI archive
// (share/kelvora/ui.rdb), and their names.
#pragma once

#include "resources/resource_archive.h"

#include <QImage>
#include <QString>

namespace kelvora::app {

namespace ui_names {
inline const QString kBackground =
    QStringLiteral("ui\\00076[200x500x8BPP].png"); // start-up window, navigation bar
inline const QString kClose = QStringLiteral("ui\\00002[16x16x8BPP].png");
inline const QString kCloseHover = QStringLiteral("ui\\00003[16x16x8BPP].png");
inline const QString kMinimise = QStringLiteral("ui\\00006[16x16x8BPP].png");
inline const QString kMinimiseHover = QStringLiteral("ui\\00007[16x16x8BPP].png");
inline const QString kNavSettings = QStringLiteral("ui\\未标题-6.png");
inline const QString kNavMenu = QStringLiteral("ui\\未标题-2.png");
inline const QString kNavHome = QStringLiteral("ui\\未标题-3.png");
inline const QString kNavEditor = QStringLiteral("ui\\未标题-4.png");
inline const QString kNavAbout = QStringLiteral("ui\\未标题-7.png");
inline const QString kAboutPage = QStringLiteral("ui\\微信截图_20170809001732.png");
} // namespace ui_names

class UiPictures {
public:
    // Reads the archive file; false when it cannot be read. An archive without entries is
    // judged by the caller (count() == 0).
    bool load(const QString& path);
    int count() const { return archive_.count(); }

    // The decoded picture, or a null image when the archive lacks it.
    QImage picture(const QString& name) const;

private:
    resources::ResourceArchive archive_;
};

// share/kelvora/ui.rdb.
QString uiArchivePath();

} // namespace kelvora::app
