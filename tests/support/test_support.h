// Helpers shared by the unit tests: fixture files, temporary folders, image comparison.
#pragma once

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

// Writes `image` to $KELVORA_TEST_OUTPUT (default /tmp/kelvora-test-output)/name.png so a
// failing or visual test leaves a picture to look at; returns the path.
QString saveForInspection(const QImage& image, const QString& name);

} // namespace kelvora::test
