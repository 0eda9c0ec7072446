// Writing the carried home-page bundle.
#include "app/home_bundle.h"

#include "resources/data_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kelvora::app {

namespace {

QByteArray readAll(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
           file.commit();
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
        const QByteArray carried = readAll(carriedPath);
        bool exists = false;
        const QByteArray present = readAll(path, &exists);
        if (exists && md5Hex(present) == md5Hex(carried)) {
            ++result.unchanged;
        } else if (writeAtomically(path, carried)) {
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
