// The UI archive's pictures.
#include "app/shell_pictures.h"

#include "resources/data_paths.h"
#include "resources/image_loader.h"

#include <QDir>
#include <QFile>

namespace kelvora::app {

bool UiPictures::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    archive_.loadFromMemory(file.readAll());
    return true;
}

QImage UiPictures::picture(const QString& name) const
{
    return resources::loadImageFromBytes(archive_.get(name));
}

QString uiArchivePath()
{
    return QDir(resources::dataDirectory()).filePath(QStringLiteral("ui.rdb"));
}

} // namespace kelvora::app
