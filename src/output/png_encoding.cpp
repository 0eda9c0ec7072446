// PNG encoding with the program's text chunks.
#include "output/png_encoding.h"

#include <QBuffer>
#include <QImageWriter>

namespace kelvora::output {

namespace {

// About zlib level 1 (Qt maps 0..100 onto levels 0..9). On a 750 × 1334 screen it encodes in
// about 29 ms where the default level takes 54 (photo-like content; 24 against 30 ms on flat
// interface colours), for files about a third larger: still small, and export is what the
// user waits for.
constexpr int kPngCompression = 11;

} // namespace

QString pngSoftwareText()
{
    return QStringLiteral("Kelvora " KELVORA_VERSION);
}

QByteArray encodePng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(kPngCompression);
    writer.setText(kPngSoftwareKey, pngSoftwareText());
    writer.setText(kPngDescriptionKey, kPngDescription);
    if (!writer.write(picture))
        return {};
    return bytes;
}

} // namespace kelvora::output
