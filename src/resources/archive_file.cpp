// Reading archive files and the rule for refusing an archive.
#include "resources/archive_file.h"

#include "core/file_read.h"

namespace kelvora::resources {

std::optional<QByteArray> readArchiveFile(const QString& path, QString& error)
{
    core::ReadFailure failure;
    // Nothing beyond kMaxArchiveBytes is read into memory.
    std::optional<QByteArray> bytes = core::readRegularFile(path, kMaxArchiveBytes, &failure);
    if (!bytes) {
        // Only a too-large file gets its own message with the limit; other failures pass on the
        // reader's message, and error is left untouched on success.
        error = failure.kind == core::ReadFailure::Kind::TooLarge
                    ? QStringLiteral("%1 is larger than an archive may be (%2 bytes)")
                          .arg(path)
                          .arg(kMaxArchiveBytes)
                    : failure.message;
    }
    return bytes;
}

QString archiveRefusal(const QString& name, ResourceArchive::LoadOutcome outcome, int count)
{
    // A damaged archive is refused whatever count it reached; only Complete goes on to the entry
    // count.
    switch (outcome) {
    case ResourceArchive::LoadOutcome::NotAnArchive:
        return QStringLiteral("%1 is not a resource archive").arg(name);
    case ResourceArchive::LoadOutcome::Damaged:
        return QStringLiteral("%1 is damaged: its index or data ends early after %2 readable entries")
            .arg(name)
            .arg(count);
    case ResourceArchive::LoadOutcome::Complete:
        break;
    }
    // A complete but empty archive is refused too; the empty string means the archive is usable.
    if (count == 0)
        return QStringLiteral("%1 holds no entry").arg(name);
    return {};
}

} // namespace kelvora::resources
