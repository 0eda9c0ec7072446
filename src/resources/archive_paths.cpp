// Safe conversion between archive entry names and relative file paths.
#include "resources/archive_paths.h"

#include <QRegularExpression>
#include <QStringList>

namespace kelvora::resources {

// Only "/" is replaced, so "img/a.png" becomes "img\a.png". Nothing is checked here: the name is
// vetted only when it is read back.
QString entryNameFromRelativePath(const QString& relativePath)
{
    QString name = relativePath;
    return name.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

std::optional<QString> relativePathFromEntryName(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)) || name.contains(QLatin1Char(':')))
        return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    // A leading, trailing or doubled separator gives an empty part, so "\x" splits into "" and "x"
    // and is refused below.
    const QStringList parts = name.split(separators);
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }
    // Both separators come out as "/", so "a\b/c" becomes "a/b/c".
    return parts.join(QLatin1Char('/'));
}

} // namespace kelvora::resources
