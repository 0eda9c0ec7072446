// The scene files opened or saved last, newest first, kept in "recent-scenes.txt" (one path
// a line, UTF-8) in the user's data folder for the 最近打开 menu.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::app {

class RecentScenes {
public:
    static constexpr int kMaxEntries = 8;

    explicit RecentScenes(const QString& userDataFolder);

    const QStringList& paths() const { return paths_; }
    // Puts the file first (once) and writes the list.
    void add(const QString& path);

private:
    QString file_;
    QStringList paths_;
};

} // namespace kelvora::app
