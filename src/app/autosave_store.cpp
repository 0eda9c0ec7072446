// Per-page autosave files.
#include "app/autosave_store.h"

#include "core/atomic_file.h"
#include "core/file_read.h"

#include <QDir>
#include <QFile>

namespace kelvora::app {

namespace {

// The marker file sits beside the page files in the autosave folder and holds only the page number
// as decimal text.
const QString kLeftOnFile = QStringLiteral("left-on");

} // namespace

AutosaveStore::AutosaveStore(const QString& userDataFolder)
    : folder_(QDir(userDataFolder).filePath(QStringLiteral("autosave")))
{
}

QString AutosaveStore::path(int pageType) const
{
    // Page 3 maps to "<data folder>/autosave/page-3.json"; every other path here is built in the
    // same folder.
    return QDir(folder_).filePath(QStringLiteral("page-%1.json").arg(pageType));
}

bool AutosaveStore::exists(int pageType) const
{
    return QFile::exists(path(pageType));
}

bool AutosaveStore::write(int pageType, const QByteArray& scene, QString* error)
{
    return core::writeFileAtomically(path(pageType), scene, error);
}

screen::SceneParse AutosaveStore::read(int pageType, const screen::PageCatalogue& catalogue) const
{
    return screen::readSceneFile(path(pageType), catalogue);
}

void AutosaveStore::setAside(int pageType)
{
    const QString previous = QDir(folder_).filePath(QStringLiteral("page-%1.previous.json").arg(pageType));
    // QFile::rename will not replace an existing file, so the earlier set-aside copy is removed
    // first; each page keeps at most one previous copy.
    QFile::remove(previous);
    QFile::rename(path(pageType), previous);
}

void AutosaveStore::rememberLeftOn(int pageType)
{
    // Written atomically, so a reader sees either the old number or the new one, never half of
    // one.
    core::writeFileAtomically(QDir(folder_).filePath(kLeftOnFile), QByteArray::number(pageType));
}

void AutosaveStore::forgetLeftOn()
{
    QFile::remove(QDir(folder_).filePath(kLeftOnFile));
}

std::optional<int> AutosaveStore::leftOn() const
{
    // A page number; anything longer, or a pipe left in its place, is not ours.
    const auto bytes = core::readRegularFile(QDir(folder_).filePath(kLeftOnFile), 16);
    if (!bytes)
        return std::nullopt;
    bool ok = false;
    // Surrounding whitespace such as a trailing newline is allowed; text like "3x" fails toInt,
    // and a number whose page-N.json is gone is refused too, so a stale marker gives nothing.
    const int pageType = bytes->trimmed().toInt(&ok);
    if (!ok || !exists(pageType))
        return std::nullopt;
    return pageType;
}

} // namespace kelvora::app
