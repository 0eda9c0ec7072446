// Checking, staging and moving an archive's entries into a folder.
#include "resources/archive_unpack.h"

#include "core/folder.h"
#include "resources/archive_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <vector>

namespace kelvora::resources {

namespace {

using core::Folder;

// One entry's planned file. `data` is a view into the archive's bytes, so the archive must outlive
// the targets until stage has written them.
struct Target {
    QString name;     // the entry's name, as messages give it
    QString relative; // "/"-separated, below the folder
    QByteArrayView data;
};

QString refusal(const QString& entry, const QString& why)
{
    return QStringLiteral("refusing entry %1: %2").arg(entry, why);
}

// The entries' files, each checked on its own and against the others: no name may leave the
// folder, go too deep, land on another's file, or be a file and a folder at once.
std::optional<QString> planTargets(const ResourceArchive& archive, const QString& folder,
                                   std::vector<Target>& targets)
{
    // The set holds every relative path planned so far. Duplicates are caught only after
    // normalising, so "a\b" and "a/b" collide.
    QSet<QString> files;
    for (const ResourceArchive::Entry& entry : archive.entries()) {
        const QString name = ResourceArchive::nameOf(entry);
        const auto relative = relativePathFromEntryName(name);
        if (!relative)
            return refusal(name, QStringLiteral("it would be written outside %1").arg(folder));
        // Depth is the count of slashes, so "a/b/c" has depth 2 and a path with 64 slashes is
        // refused. Length is measured in the local file-name encoding.
        if (relative->count(u'/') >= kMaxUnpackDepth ||
            QFile::encodeName(*relative).size() > kMaxUnpackPathBytes)
            return refusal(
                name, QStringLiteral("it lies deeper than %1 folders or its path is longer than %2 bytes")
                          .arg(kMaxUnpackDepth)
                          .arg(kMaxUnpackPathBytes));
        // "a\b" and "a/b" are the same file.
        if (files.contains(*relative))
            return refusal(name, QStringLiteral("another entry is unpacked to the same file"));
        files.insert(*relative);
        // Targets keep the archive's order, which stage relies on to reuse an open folder.
        targets.push_back({name, *relative, entry.data});
    }
    // This second pass runs once every path is known, because the file "a" may come before or
    // after "a/b". Each prefix up to a slash is tested: for "a/b/c" these are "a" and "a/b".
    for (const Target& target : targets) {
        for (qsizetype slash = target.relative.indexOf(u'/'); slash >= 0;
             slash = target.relative.indexOf(u'/', slash + 1)) {
            if (files.contains(target.relative.left(slash)))
                return refusal(
                    target.relative,
                    QStringLiteral("%1 is an entry and a folder at once").arg(target.relative.left(slash)));
        }
    }
    return std::nullopt;
}

// What the folder already holds on each entry's way: only folders (never a link) may lie on
// the way, and only a regular file (which is replaced) where the entry goes.
std::optional<QString> checkExisting(const Folder& root, const std::vector<Target>& targets)
{
    // Targets often share ancestors, so each ancestor's kind is looked up on disk once and then
    // taken from this cache.
    QHash<QString, Folder::Kind> seen; // folders on the way, by relative path
    const auto kindOf = [&](const QString& relative) {
        const auto it = seen.constFind(relative);
        return it != seen.cend() ? *it : *seen.insert(relative, root.kind(relative));
    };
    for (const Target& target : targets) {
        for (qsizetype slash = target.relative.indexOf(u'/'); slash >= 0;
             slash = target.relative.indexOf(u'/', slash + 1)) {
            const QString way = target.relative.left(slash);
            const Folder::Kind kind = kindOf(way);
            // The loop ends at the first missing part. The switch below still checks the target
            // itself.
            if (kind == Folder::Kind::Missing)
                break; // nothing below it either
            if (kind == Folder::Kind::Link)
                return refusal(target.name, QStringLiteral("%1 is a symbolic link").arg(root.pathOf(way)));
            if (kind != Folder::Kind::Folder)
                return refusal(target.name, QStringLiteral("%1 is not a folder").arg(root.pathOf(way)));
        }
        // The target itself is not cached. Missing and File are accepted; a File is later moved
        // aside and replaced by merge.
        switch (root.kind(target.relative)) {
        case Folder::Kind::Missing:
        case Folder::Kind::File:
            break;
        case Folder::Kind::Folder:
            return refusal(target.name, QStringLiteral("%1 is a folder").arg(root.pathOf(target.relative)));
        case Folder::Kind::Link:
            return refusal(target.name,
                           QStringLiteral("%1 is a symbolic link").arg(root.pathOf(target.relative)));
        case Folder::Kind::Other:
            return refusal(target.name,
                           QStringLiteral("%1 is not a regular file").arg(root.pathOf(target.relative)));
        }
    }
    return std::nullopt;
}

// A fresh private folder inside `root`, under a name nothing else uses.
std::optional<Folder> makeStagingFolder(const Folder& root, const QString& purpose, QString& name,
                                        QString& error)
{
    // The loop makes at most 100 tries. A taken name is skipped, and a failed creation also tries
    // again. After the last failure, `error` keeps the latest reason, if any.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is ".kelvora-" followed by the purpose, a dash and 64 random bits as 16
        // zero-padded hex digits.
        name = QStringLiteral(".kelvora-%1-%2")
                   .arg(purpose)
                   .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        if (root.kind(name) != Folder::Kind::Missing)
            continue;
        if (auto folder = root.newPrivateSubfolder(name, &error))
            return folder;
    }
    return std::nullopt;
}

// The folder `relative` ("/"-separated, empty for `base` itself) below `base`, opened part by
// part without following links, made when `create`.
std::optional<Folder> openBelow(const Folder& base, const QString& relative, bool create,
                                QString* error = nullptr)
{
    std::optional<Folder> folder = base;
    if (relative.isEmpty())
        return folder;
    // Parts are opened one at a time from `base`. The first part that cannot be opened ends the
    // walk with nullopt.
    for (const QString& part : relative.split(u'/')) {
        folder = folder->subfolder(part, create, error);
        if (!folder)
            return std::nullopt;
    }
    return folder;
}

QString parentOf(const QString& relative)
{
    const qsizetype slash = relative.lastIndexOf(u'/');
    // "a/b/c" gives "a/b"; "c" gives an empty string, meaning the base folder itself.
    return slash < 0 ? QString() : relative.left(slash);
}

QString leafOf(const QString& relative)
{
    // With no slash, lastIndexOf gives -1, so mid(0) keeps the whole name: both "c" and "a/b/c"
    // give "c".
    return relative.mid(relative.lastIndexOf(u'/') + 1);
}

QString joined(const QString& folder, const QString& name)
{
    // An empty folder means the top level, so no leading "/" is added.
    return folder.isEmpty() ? name : folder + u'/' + name;
}

// Writes every entry into the staging folder, without making each durable.
std::optional<QString> stage(const Folder& staging, const std::vector<Target>& targets)
{
    // Entries of one folder follow one another in a packed archive: the last folder is kept.
    QString openPath;
    std::optional<Folder> open = staging;
    QString error;
    for (const Target& target : targets) {
        const QString parent = parentOf(target.relative);
        // The open folder changes only when the parent changes. Top-level entries use `staging`
        // itself, since openPath starts empty.
        if (parent != openPath || !open) {
            open = openBelow(staging, parent, true, &error);
            openPath = parent;
            if (!open)
                return error;
        }
        // toByteArray copies the viewed bytes into the new file.
        if (!open->writeNewFile(leafOf(target.relative), target.data.toByteArray(), &error))
            return error;
    }
    return std::nullopt;
}

// Moves into place, remembered so that a failure can put everything back.
class Mover {
public:
    // This names the folder a move path is relative to. Replaced receives the root's old files
    // that are moved aside.
    enum class Base { Root, Staging, Replaced };

    // Only references are kept, so all three folders must outlive the Mover; unpackArchive holds
    // them in its own optionals.
    Mover(const Folder& root, const Folder& staging, const Folder& replaced)
        : root_(root), staging_(staging), replaced_(replaced)
    {
    }

    // Moves the staged tree into the root, folder by folder.
    std::optional<QString> merge(const QString& relative = {})
    {
        // Neither side is created here. merge recurses only into folders seen on both sides, so a
        // side that cannot be opened means the tree changed after checking.
        const std::optional<Folder> from = openBelow(staging_, relative, false);
        const std::optional<Folder> to = openBelow(root_, relative, false);
        if (!from || !to)
            return changed(relative);
        // Each staged name is handled by what the root holds there. Missing: the whole staged file
        // or subtree moves in one rename. Folder: recurse into it. File: the old file goes aside,
        // then the new one moves in. Anything else: the tree changed.
        for (const QString& name : from->names()) {
            const QString path = joined(relative, name);
            const Folder::Kind staged = from->kind(name);
            switch (to->kind(name)) {
            case Folder::Kind::Missing:
                if (!move(Base::Staging, path, Base::Root, path))
                    return changed(path);
                break;
            case Folder::Kind::Folder:
                if (staged != Folder::Kind::Folder)
                    return changed(path);
                if (auto failed = merge(path))
                    return failed;
                break;
            case Folder::Kind::File: {
                if (staged != Folder::Kind::File)
                    return changed(path);
                // Aside names are a plain counter ("0", "1", ...), so every replaced file gets its
                // own name, flat in the replaced folder, however deep it lay.
                const QString aside = QString::number(replacedCount_++);
                // The old file moves out first so that its place is free. Both moves are recorded,
                // so undo can restore them.
                if (!move(Base::Root, path, Base::Replaced, aside) ||
                    !move(Base::Staging, path, Base::Root, path))
                    return changed(path);
                break;
            }
            default:
                return changed(path);
            }
        }
        return std::nullopt;
    }

    // Puts back what was moved, the last move first.
    void undo()
    {
        // Moves are reversed in reverse order. A replacement records root "a" to replaced "0",
        // then staging "a" to root "a". Undo first moves root "a" back to staging, then replaced
        // "0" back to root "a".
        for (auto it = moves_.rbegin(); it != moves_.rend(); ++it)
            rename(it->toBase, it->to, it->fromBase, it->from);
        moves_.clear();
    }

private:
    struct Move {
        Base fromBase;
        QString from;
        Base toBase;
        QString to;
    };

    const Folder& folder(Base base) const
    {
        return base == Base::Root ? root_ : base == Base::Staging ? staging_ : replaced_;
    }

    // Parents are opened without being created. The result is false when either parent is missing
    // or the move fails.
    bool rename(Base fromBase, const QString& from, Base toBase, const QString& to) const
    {
        const std::optional<Folder> source = openBelow(folder(fromBase), parentOf(from), false);
        const std::optional<Folder> target = openBelow(folder(toBase), parentOf(to), false);
        return source && target && source->moveTo(leafOf(from), *target, leafOf(to));
    }

    // Only renames that succeeded are recorded, so undo reverses exactly the moves that took
    // place.
    bool move(Base fromBase, const QString& from, Base toBase, const QString& to)
    {
        if (!rename(fromBase, from, toBase, to))
            return false;
        moves_.push_back({fromBase, from, toBase, to});
        return true;
    }

    QString changed(const QString& relative) const
    {
        return QStringLiteral("cannot unpack into %1: %2 changed while it was unpacked")
            .arg(root_.path(), root_.pathOf(relative));
    }

    const Folder& root_;
    const Folder& staging_;
    const Folder& replaced_;
    std::vector<Move> moves_;
    // This counter feeds the aside names; it is never reset within one Mover.
    int replacedCount_ = 0;
};

} // namespace

std::optional<QString> unpackArchive(const ResourceArchive& archive, const QString& folder)
{
    std::vector<Target> targets;
    targets.reserve(archive.entries().size());
    // Planning uses names only; nothing on disk has been touched yet.
    if (auto refused = planTargets(archive, folder, targets))
        return refused;

    const QFileInfo info(folder);
    // exists() follows links and is false for a dangling one; isSymLink also counts such a link.
    // Folder::open then decides instead of mkpath.
    const bool existed = info.exists() || info.isSymLink();
    QString error;
    if (existed) {
        const std::optional<Folder> root = Folder::open(folder, &error);
        if (!root)
            return error;
        // A folder this call makes is empty, so only a folder that already existed is checked.
        if (auto refused = checkExisting(*root, targets))
            return refused;
    } else if (!QDir().mkpath(folder)) {
        return QStringLiteral("cannot make the folder %1").arg(folder);
    }

    // The folder is opened again because the first `root` lived only inside the branch above.
    const std::optional<Folder> root = Folder::open(folder, &error);
    QString stagingName;
    QString replacedName;
    // Each folder is made only if the previous step succeeded. Both lie inside the root, so every
    // move stays within one tree.
    std::optional<Folder> staging =
        root ? makeStagingFolder(*root, QStringLiteral("unpack"), stagingName, error) : std::nullopt;
    std::optional<Folder> replaced =
        staging ? makeStagingFolder(*root, QStringLiteral("replaced"), replacedName, error) : std::nullopt;
    std::optional<QString> failed;
    if (!replaced)
        failed = error.isEmpty() ? QStringLiteral("cannot make a staging folder in %1").arg(folder) : error;
    if (!failed)
        failed = stage(*staging, targets);
    // Everything written becomes durable at once, before anything is moved into place.
    if (!failed && !staging->sync())
        failed = QStringLiteral("cannot write the entries to disk in %1").arg(folder);
    if (!failed) {
        Mover mover(*root, *staging, *replaced);
        // On success the root is synced so the renames are durable; on failure, undo puts back
        // everything that was recorded.
        failed = mover.merge();
        if (failed)
            mover.undo();
        else
            root->sync();
    }
    // Both helper folders are removed either way. After undo they hold the staged files; after
    // success they hold the replaced files and emptied folders.
    if (root) {
        if (staging)
            root->removeTree(stagingName);
        if (replaced)
            root->removeTree(replacedName);
    }
    if (failed && !existed)
        QDir().rmdir(folder);
    return failed;
}

} // namespace kelvora::resources
