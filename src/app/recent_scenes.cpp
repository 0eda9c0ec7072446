// The recent scene files.
#include "app/recent_scenes.h"

#include "core/atomic_file.h"
#include "core/file_read.h"

#include <QDir>
#include <QFileInfo>

namespace kelvora::app {

// Reads at most 64 KiB of the list file. Keeps up to kMaxEntries (8) trimmed, non-empty, distinct
// lines in file order. When readRegularFile gives nothing, the list simply stays empty.
RecentScenes::RecentScenes(const QString& userDataFolder)
    : file_(QDir(userDataFolder).filePath(QStringLiteral("recent-scenes.txt")))
{
    // A few paths; anything longer is not our list.
    const auto bytes = core::readRegularFile(file_, 64 * 1024);
    if (!bytes)
        return;
    const QStringList lines = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString path = line.trimmed();
        // A repeated path keeps its first place and blank lines are dropped. For example, lines
        // "a", "", "a", "b" give ["a", "b"]. Once eight paths are kept, the rest of the file is
        // ignored.
        if (!path.isEmpty() && !paths_.contains(path) && paths_.size() < kMaxEntries)
            paths_.append(path);
    }
}

void RecentScenes::add(const QString& path)
{
    // The absolute form makes "x.json" and "./x.json" from the same folder one entry. removeAll
    // then prepend moves an existing entry to the front instead of listing it twice.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    // Drops the oldest entries from the end until eight remain.
    while (paths_.size() > kMaxEntries)
        paths_.removeLast();
    // The whole list is rewritten on each add, one path a line. The final newline yields an empty
    // last line, which the constructor's blank-line check skips.
    core::writeFileAtomically(file_, paths_.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace kelvora::app
