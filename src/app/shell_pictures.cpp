// The UI archive's pictures.
#include "app/shell_pictures.h"

#include "resources/archive_file.h"
#include "resources/data_paths.h"
#include "resources/image_loader.h"

#include <QDir>

namespace kelvora::app {

// The error text from readArchiveFile is not passed on. False means only that the bytes could not
// be read.
bool UiPictures::load(const QString& path)
{
    QString error;
    const std::optional<QByteArray> bytes = resources::readArchiveFile(path, error);
    if (!bytes)
        return false;
    archive_.loadFromMemory(*bytes);
    return true;
}

QImage UiPictures::picture(const QString& name) const
{
    // Decodes on each call; no decoded picture is kept here.
    return resources::loadImageFromBytes(archive_.get(name));
}

QString uiArchivePath()
{
    return QDir(resources::dataDirectory()).filePath(QStringLiteral("ui.rdb"));
}

} // namespace kelvora::app
