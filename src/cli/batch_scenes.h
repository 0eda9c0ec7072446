// The scenes of a batch render: the files and folders given, each scene with the picture it
// writes into the output folder.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kelvora::cli {

struct BatchScene {
    QString scene;  // the scene file, as given or found in a folder
    QString output; // <output folder>/<scene name>.png
};

// The scenes of `paths`: a folder stands for the *.json files directly in it (by name), any
// other path for one scene file. A scene's picture is named after its file without the last
// extension. Nothing, with a one-line reason in `error`, when a folder holds no scene file or
// two scenes would write the same picture (two "a.json" in different folders, or one file
// given twice): one would silently replace the other.
std::optional<std::vector<BatchScene>> collectBatchScenes(const QStringList& paths,
                                                          const QString& outputFolder, QString& error);

} // namespace kelvora::cli
