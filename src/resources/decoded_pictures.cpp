// Decoded user pictures, remembered by content.
#include "resources/decoded_pictures.h"

#include "resources/image_loader.h"

namespace kelvora::resources {

namespace {

// Bounds: past either, everything remembered is dropped and built again on demand (a
// transcript on screen needs far less).
constexpr qint64 kMaxHeldBytes = 128LL * 1024 * 1024;    // file bytes kept alive
constexpr qint64 kMaxDecodedBytes = 256LL * 1024 * 1024; // pixels of decoded pictures

// The size the picture decodes to (large ones are scaled down), from its header alone.
QSize headerSize(const QByteArray& bytes)
{
    return pictureSize(bytes);
}

} // namespace

DecodedPictures::Entry& DecodedPictures::find(const QByteArray& bytes)
{
    const auto stored = byStorage_.constFind(bytes.constData());
    if (stored != byStorage_.constEnd() && entries_[*stored].bytes.size() == bytes.size())
        return entries_[*stored];
    const auto same = byContent_.constFind(bytes);
    if (same != byContent_.constEnd()) {
        // Equal bytes in another storage: index that storage too, holding it so that it
        // cannot be freed and reused while it is indexed.
        if (heldBytes_ + bytes.size() <= kMaxHeldBytes) {
            heldBytes_ += bytes.size();
            otherStorages_.push_back(bytes);
            byStorage_.insert(bytes.constData(), *same);
        }
        return entries_[*same];
    }
    heldBytes_ += bytes.size();
    if (heldBytes_ > kMaxHeldBytes) {
        entries_.clear();
        otherStorages_.clear();
        byContent_.clear();
        byStorage_.clear();
        heldBytes_ = bytes.size();
        decodedBytes_ = 0;
    }
    const qsizetype index = static_cast<qsizetype>(entries_.size());
    entries_.push_back(Entry{bytes, std::nullopt, std::nullopt});
    byContent_.insert(bytes, index);
    byStorage_.insert(bytes.constData(), index);
    return entries_.back();
}

QImage DecodedPictures::picture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    Entry& entry = find(bytes);
    if (!entry.picture) {
        const QImage decoded = loadImageFromBytes(bytes);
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

QSize DecodedPictures::size(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    Entry& entry = find(bytes);
    if (!entry.size)
        entry.size = entry.picture ? entry.picture->size() : headerSize(bytes);
    return *entry.size;
}

} // namespace kelvora::resources
