// Picture files remembered by path, time and size.
#include "resources/file_pictures.h"

#include "resources/image_loader.h"

#include <QFileInfo>
#include <algorithm>

namespace kelvora::resources {

namespace {

// A page shows one background; a few more keep switching between pages cheap.
constexpr size_t kCapacity = 4;

} // namespace

QImage FilePictures::picture(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.exists() ? info.size() : -1;
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (it != entries_.end()) {
        Entry entry = std::move(*it);
        entries_.erase(it);
        if (entry.modified != modified || entry.size != size || size < 0)
            entry = Entry{path, modified, size, loadImageFromFile(path)};
        entries_.push_back(std::move(entry));
        return entries_.back().picture;
    }
    if (entries_.size() >= kCapacity)
        entries_.erase(entries_.begin());
    entries_.push_back(Entry{path, modified, size, loadImageFromFile(path)});
    return entries_.back().picture;
}

} // namespace kelvora::resources
