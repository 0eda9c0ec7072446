// A folder opened once and worked in by names relative to it, never following a symbolic link
// found inside it: what writes a tree of files into a folder the user gave (unpacking an
// archive) uses, so that a link planted in that folder cannot send a write outside it.
//
// Files written here are not made durable one by one: a caller that writes many makes them
// durable together with sync(), once, before it moves them into place.
#pragma once

#include "core/file_descriptor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kelvora::core {

class Folder {
public:
    enum class Kind { Missing, File, Folder, Link, Other };

    // The folder at `path` (a link naming it is followed: the user named it). Nothing, with a
    // one-line reason in `error`, when it is not a folder or cannot be opened.
    static std::optional<Folder> open(const QString& path, QString* error = nullptr);

    const QString& path() const { return path_; }
    // `name` (one part, no slash) under this folder, as messages name it.
    QString pathOf(const QString& name) const;

    // What `name` is, without following a link. `name` may be a relative path whose folders
    // were found to be folders.
    Kind kind(const QString& name) const;
    // The names in the folder, "." and ".." left out.
    QStringList names() const;

    // The folder `name` inside this one, made when `create` and missing. Nothing, with a
    // reason, when it is a link or anything but a folder.
    std::optional<Folder> subfolder(const QString& name, bool create, QString* error = nullptr) const;
    // A new folder `name` that only its owner may enter, made here and now (a staging folder):
    // nothing when the name is taken.
    std::optional<Folder> newPrivateSubfolder(const QString& name, QString* error = nullptr) const;
    // Writes the new file `name`, which must not exist (nothing is replaced, no link is
    // followed). False with a one-line reason.
    bool writeNewFile(const QString& name, const QByteArray& bytes, QString* error = nullptr) const;
    // Renames `name` to `target`'s `targetName`, replacing nothing: false (with errno set)
    // when the target name is taken or the rename fails.
    bool moveTo(const QString& name, const Folder& target, const QString& targetName) const;
    // Removes `name` and, for a folder, everything in it (links are removed, never followed).
    bool removeTree(const QString& name) const;
    // Makes everything written to the folder's file system durable.
    bool sync() const;

private:
    Folder(FileDescriptor fd, QString path)
        : fd_(std::make_shared<FileDescriptor>(std::move(fd))), path_(std::move(path))
    {
    }
    int fd() const { return fd_->get(); }

    std::shared_ptr<FileDescriptor> fd_;
    QString path_;
};

} // namespace kelvora::core
