// Helpers shared by the network tests: a recording notifier and small page archives.
#pragma once

#include "net/notifier.h"
#include "resources/resource_archive.h"

#include <QFile>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable failure output for the texts compared in these tests.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kelvora::net {
inline void PrintTo(const Notice& notice, std::ostream* out)
{
    *out << (notice.icon == NoticeIcon::Error ? "error " : "warning ") << notice.caption.toStdString() << ": "
         << notice.text.toStdString();
}
} // namespace kelvora::net

namespace kelvora::test {

// Records what the network start-up tells the user, in order.
struct RecordingNotifier : net::Notifier {
    void setStatus(const QString& text) override { statuses.append(text); }
    void showNotice(const net::Notice& notice) override { notices.push_back(notice); }

    QStringList statuses;
    std::vector<net::Notice> notices;
};

// A two-entry archive in the page-archive format.
inline QByteArray smallArchive()
{
    resources::ArchiveWriter writer;
    writer.add(QStringLiteral("Header\\Ios\\white\\bolt.png"), QByteArray("bolt-bytes"));
    writer.add(QStringLiteral("1\\bubble.png"), QByteArray(3000, 'x'));
    return writer.toBytes();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace kelvora::test
