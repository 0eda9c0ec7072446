// Reading a file the program is pointed at (settings, scenes, autosaves, the recent list,
// pictures, archives, fonts, file addresses) without trusting what the path names: only a
// regular file is opened, and no more than a stated size of it is read.
//
// The path is looked at before it is opened, and the file is opened without waiting and
// checked again once open: opening a pipe blocks until someone writes to it, and a device
// can be endless, so neither may be opened the usual way even when the path changes between
// the look and the open.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvora::core {

struct ReadFailure {
    enum class Kind {
        Missing,    // nothing of that name (or an empty path)
        NotRegular, // a folder, pipe, device or socket
        TooLarge,   // more than the bytes allowed
        Unreadable, // no rights, or an error while reading
    };
    Kind kind = Kind::Unreadable;
    // One line naming the file: "<path> does not exist", "<path> is not a regular file",
    // "<path> is larger than <n> bytes", "cannot read <path>: <why>".
    QString message;
};

enum class Links {
    Follow, // a link to a regular file is read as that file
    Refuse, // a link is refused as not a regular file (reading what a folder holds, and no more)
};

// A descriptor open for reading on the regular file at `path`, which holds at most
// `maxBytes`; the caller closes it. -1, with the reason in `failure` when given, for
// anything else.
int openRegularFile(const QString& path, qint64 maxBytes, ReadFailure* failure = nullptr,
                    Links links = Links::Follow);

// The bytes of the regular file at `path`, when it holds at most `maxBytes` (a file that grows
// past them while it is read is refused too). Nothing, with the reason in `failure` when
// given, otherwise.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          ReadFailure* failure = nullptr, Links links = Links::Follow);

} // namespace kelvora::core
