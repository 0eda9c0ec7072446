// PNG encoding of exported pictures, labelled in their text chunks as Kelvora mock-ups.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelvora::output {

// The text chunks every exported picture carries.
inline const QString kPngSoftwareKey = QStringLiteral("Software");
inline const QString kPngDescriptionKey = QStringLiteral("Description");
QString pngSoftwareText(); // "Kelvora " + the program's version
inline const QString kPngDescription = QStringLiteral("Mock-up picture composed with Kelvora");

// The picture as PNG bytes with both text chunks; empty bytes for a null picture or a failed
// encoding.
QByteArray encodePng(const QImage& picture);

} // namespace kelvora::output
