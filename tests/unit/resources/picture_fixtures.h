// Small pictures and archives made in code for the resources tests.
#pragma once

#include "support/hostile_pictures.h"
#include "support/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace kelvora::test {

// A picture whose pixels all differ, so a moved or altered pixel shows.
inline QImage patternPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 13) & 0xFF, (x * y + 31) & 0xFF));
    }
    return image;
}

inline QByteArray u32le(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

inline QByteArray u64le(quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 8);
}

// An archive image built field by field, so tests can write what no writer would.
inline QByteArray rawArchive(quint32 count, quint64 indexSize, const QByteArray& index,
                             const QByteArray& data)
{
    return QByteArray("531E98204F8542F0") + u32le(count) + u64le(36) + u64le(indexSize) + index + data;
}

// One index entry: the name bytes as given (terminator included by the caller), offset, size.
inline QByteArray rawIndexEntry(const QByteArray& nameBytes, quint64 offset, quint64 size)
{
    return nameBytes + u64le(offset) + u64le(size);
}

} // namespace kelvora::test
