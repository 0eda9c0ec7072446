// Turning "desc|pattern" filter texts into Qt dialog filters, and reading picked files.
#include "resources/file_filter.h"

#include "core/file_read.h"
#include "resources/image_loader.h"

#include <QDir>

namespace kelvora::resources {

namespace {

QString dialogFilter(QString description, const QString& patterns)
{
    // "Pictures (*.png)" with patterns "*.png;*.jpg" becomes "Pictures (*.png *.jpg)". Only the
    // text from the last "(" is cut, so "A (b) (c)" keeps "A (b)".
    description = description.trimmed();
    if (description.endsWith(QLatin1Char(')'))) {
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    QStringList globs;
    // SkipEmptyParts and the trim together drop blank patterns, as in "*.png; ;".
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString glob = pattern.trimmed();
        if (!glob.isEmpty())
            globs.append(glob == QLatin1String("*.*") ? QStringLiteral("*") : glob);
    }
    // A pair whose patterns are all blank still offers every file.
    if (globs.isEmpty())
        globs.append(QStringLiteral("*"));
    return description + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

OpenFileRequest openFileRequest(const QString& filterText, const QString& directory, const QString& title)
{
    OpenFileRequest request;
    request.title = title.isEmpty() ? QString::fromUtf16(kDefaultOpenTitle) : title;
    request.directory = directory.isEmpty() ? QDir::currentPath() : directory;
    const QStringList parts =
        (filterText.isEmpty() ? QString::fromUtf16(kDefaultFilterText) : filterText).split(QLatin1Char('|'));
    // Parts alternate between description and pattern. The i + 1 bound drops an unpaired trailing
    // description, so "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        request.nameFilters.append(dialogFilter(parts.at(i), parts.at(i + 1)));
    return request;
}

std::optional<QByteArray> readPictureFile(const QString& path)
{
    // The size cap comes from image_loader.h.
    return core::readRegularFile(path, kMaxPictureFileBytes);
}

} // namespace kelvora::resources
