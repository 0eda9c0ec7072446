// The memo of decoded user pictures and their sizes.
#include "pages/chat/user_pictures.h"

#include "resources/image_loader.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <optional>

namespace kelvora::pages {

namespace {

// Bounds of the memo: past either, everything remembered is dropped and built again on
// demand (a transcript on screen needs far less).
constexpr qint64 kMaxHeldBytes = 128LL * 1024 * 1024;    // file bytes kept alive by the memo
constexpr qint64 kMaxDecodedBytes = 256LL * 1024 * 1024; // pixels of decoded pictures

struct Entry {
    QByteArray bytes; // keeps the storage (and so the key) alive
    std::optional<QSize> size;
    std::optional<QImage> picture;
};

class Memo {
public:
    QImage picture(const QByteArray& bytes)
    {
        QMutexLocker lock(&mutex_);
        Entry& entry = find(bytes);
        if (!entry.picture) {
            const QImage decoded = resources::loadImageFromBytes(bytes);
            decodedBytes_ += decoded.sizeInBytes();
            if (decodedBytes_ > kMaxDecodedBytes) {
                for (Entry& other : entries_)
                    other.picture.reset();
                decodedBytes_ = decoded.sizeInBytes();
            }
            entry.picture = decoded;
        }
        return *entry.picture;
    }

    QSize size(const QByteArray& bytes)
    {
        QMutexLocker lock(&mutex_);
        Entry& entry = find(bytes);
        if (!entry.size)
            entry.size = entry.picture ? entry.picture->size() : headerSize(bytes);
        return *entry.size;
    }

private:
    // The size the picture decodes to (large ones are scaled down), from its header alone.
    static QSize headerSize(const QByteArray& bytes) { return resources::pictureSize(bytes); }

    Entry& find(const QByteArray& bytes)
    {
        const auto it = entries_.find(bytes.constData());
        if (it != entries_.end() && it->bytes.size() == bytes.size())
            return *it;
        heldBytes_ += bytes.size();
        if (heldBytes_ > kMaxHeldBytes) {
            entries_.clear();
            heldBytes_ = bytes.size();
            decodedBytes_ = 0;
        }
        Entry& entry = entries_[bytes.constData()];
        entry = Entry{bytes, std::nullopt, std::nullopt};
        return entry;
    }

    QMutex mutex_;
    QHash<const char*, Entry> entries_;
    qint64 heldBytes_ = 0;
    qint64 decodedBytes_ = 0;
};

Memo& memo()
{
    static Memo instance;
    return instance;
}

} // namespace

QImage userPicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    return memo().picture(bytes);
}

QSize userPictureSize(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    return memo().size(bytes);
}

} // namespace kelvora::pages
