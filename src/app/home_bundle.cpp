// Writing the carried home-page bundle.
#include "app/home_bundle.h"

#include "core/atomic_file.h"
#include "core/file_read.h"
#include "resources/data_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace kelvora::app {

namespace {

// The home page's files are small pages and pictures; anything larger is not one of ours.
constexpr qint64 kMaxBundleFileBytes = 16 * 1024 * 1024;

// A file carried inside the program (a Qt resource, not a file on disk).
QByteArray readCarried(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

BundleWrite writeCarriedBundle(const QString& carriedRoot, const QString& target)
{
    BundleWrite result;
    const QDir root(carriedRoot);
    const QDir out(target);
    QDirIterator it(carriedRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString carriedPath = it.next();
        const QString path = out.filePath(root.relativeFilePath(carriedPath));
        const QByteArray carried = readCarried(carriedPath);
        const std::optional<QByteArray> present = core::readRegularFile(path, kMaxBundleFileBytes);
        if (present && md5Hex(*present) == md5Hex(carried)) {
            ++result.unchanged;
        } else if (core::writeFileAtomically(path, carried)) {
            ++result.written;
        } else {
            ++result.failed;
        }
    }
    return result;
}

QString installHomeBundle()
{
    // An installed program writes nothing beside itself, even where it could.
    QStringList candidates;
    if (resources::runsFromBuildTree())
        candidates.append(QDir(resources::dataDirectory()).filePath(QStringLiteral("home")));
    candidates.append(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                          .filePath(QStringLiteral("home")));
    for (const QString& folder : candidates) {
        if (writeCarriedBundle(kCarriedHomeRoot, folder).ok())
            return folder;
    }
    return {};
}

} // namespace kelvora::app
