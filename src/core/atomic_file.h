// Every file the programs write goes through here.
//
// A regular file is written whole or not at all: the bytes go to a new file beside the
// target, made durable, and renamed over it once everything is written, so a failed or
// interrupted write leaves the old file as it was. The rename replaces what sits at the path
// itself: a symbolic link there is replaced, never written through, so a link planted in a
// folder cannot make a write land outside it.
//
// A path the user names as an output may also be a stream: "-" (standard output), a pipe or a
// character device is written to directly, since renaming over it would replace the node
// (/dev/null would become a regular file) and a pipe's reader would never see the bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelvora::core {

// Writes one of the program's own files (settings, autosaves, lists), making its folder when
// needed. Only a regular file (or a link, which is replaced) may sit at the path: a folder,
// pipe or device is refused, as writing to a pipe would wait for a reader. False with a
// one-line reason naming the file in `error` (when given) when it cannot be written.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

enum class OutputTarget {
    // A path named on the command line (-o FILE): "-" is standard output; a pipe or character
    // device is written to directly, also when the path is a link to one (/dev/stdout is); a
    // link to anything else is replaced. Its folder must exist.
    Named,
    // A file the program names inside an output folder (a batch's DIR/<scene>.png): a pipe or
    // character device is written to directly; a link is always replaced, never followed.
    InFolder,
};

// Writes an output as `target` says; anything else that exists at the path (a folder, a
// socket, a block device) is refused. False with a one-line reason naming the file.
bool writeOutputFile(const QString& path, const QByteArray& bytes, OutputTarget target, QString* error);

enum class NewFileOutcome {
    Written,
    Exists, // something (a file, folder, link or pipe) already has the name: nothing was written
    Failed,
};

// Writes `bytes` as the new file `path`, which must not exist (a numbered export): the file
// appears whole under its name or not at all, and never replaces anything.
NewFileOutcome writeNewFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace kelvora::core
