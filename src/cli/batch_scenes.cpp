// Finding and naming the scenes of a batch render.
#include "cli/batch_scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace kelvora::cli {

std::optional<std::vector<BatchScene>> collectBatchScenes(const QStringList& paths,
                                                          const QString& outputFolder, QString& error)
{
    // Folders are expanded where they appear in `paths`, so scene order follows the arguments. A
    // path that does not exist is not a folder, so it is kept as a scene file here.
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files.append(path);
            continue;
        }
        const QDir folder(path);
        // Only regular *.json files directly in the folder count, sorted by name; subfolders are
        // not searched.
        const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        if (names.isEmpty()) {
            error = QStringLiteral("%1 holds no .json scene file").arg(path);
            return std::nullopt;
        }
        for (const QString& name : names)
            files.append(folder.filePath(name));
    }

    const QDir output(outputFolder);
    std::vector<BatchScene> scenes;
    QHash<QString, QString> sceneByPicture;
    for (const QString& file : files) {
        // completeBaseName drops only the last extension, so "a.b.json" writes "a.b.png".
        const QString picture = QFileInfo(file).completeBaseName() + QStringLiteral(".png");
        const auto clash = sceneByPicture.constFind(picture);
        // The first file that claimed a picture name is reported together with the new one;
        // nothing is returned after a clash.
        if (clash != sceneByPicture.cend()) {
            error = QStringLiteral("%1 and %2 would both write %3: rename one")
                        .arg(*clash, file, output.filePath(picture));
            return std::nullopt;
        }
        sceneByPicture.insert(picture, file);
        scenes.push_back({file, output.filePath(picture)});
    }
    return scenes;
}

} // namespace kelvora::cli
