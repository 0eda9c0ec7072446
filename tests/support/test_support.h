// Helpers shared by the unit tests: fixture files, pictures and pixel probes, picture comparison.
#pragma once

#include "support/image_compare.h"
#include "support/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelvora::test {

// A file under tests/data.
QString testDataPath(const QString& relative);
QByteArray readTestData(const QString& relative);

// A path under the source tree's top folder ("assets", "src/…").
QString sourcePath(const QString& relative);

// The build's share/kelvora folder (fonts, archives).
QString buildShareDir();

// Writes `image` to testOutputDir()/name.png so a failing or visual test leaves a picture to
// look at; returns the path.
QString saveForInspection(const QImage& image, const QString& name);

} // namespace kelvora::test
