// Helpers shared by the unit tests.
#include "support/test_support.h"

#include <QDir>
#include <QFile>

namespace kelvora::test {

// Joins with a single slash and no normalisation, so a `relative` holding "../" or slashes of its
// own is used exactly as written.
QString testDataPath(const QString& relative)
{
    return QStringLiteral(KELVORA_TEST_DATA_DIR) + QLatin1Char('/') + relative;
}

// A file that cannot be opened gives an empty array, so a missing fixture and an empty one read
// alike.
QByteArray readTestData(const QString& relative)
{
    QFile file(testDataPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString sourcePath(const QString& relative)
{
    return QStringLiteral(KELVORA_SOURCE_DIR) + QLatin1Char('/') + relative;
}

QString buildShareDir()
{
    return QStringLiteral(KELVORA_BUILD_SHARE_DIR);
}

// The picture goes into testOutputDir() as "name.png", and the path is returned whatever save()
// reports.
QString saveForInspection(const QImage& image, const QString& name)
{
    const QString path = testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

} // namespace kelvora::test
