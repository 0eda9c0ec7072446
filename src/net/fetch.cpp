// One GET with a time-out and a size limit over QNetworkAccessManager on a local event loop.
#include "net/fetch.h"

#include "core/file_read.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace kelvora::net {

namespace {

Q_LOGGING_CATEGORY(lcFetch, "kelvora.net.fetch")

// Receives each chunk of the body; false stops the transfer.
using Sink = std::function<bool(const QByteArray& chunk)>;

bool isFetchable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("file"));
}

// The time an attempt may take: its own limit, cut to what the caller's deadline leaves.
int attemptBudgetMs(const FetchOptions& options)
{
    const qint64 left = options.deadline.remainingTime(); // -1: forever
    if (left < 0)
        return options.attemptLimitMs;
    return static_cast<int>(std::min<qint64>(options.attemptLimitMs, left));
}

// The reply's own buffer is kept small: Qt's network thread then stops reading the socket
// until the sink has taken the bytes, instead of queueing an endless body in memory.
constexpr qint64 kReplyBufferBytes = 256 * 1024;

// A file address is read as every file the program reads: a regular file, bounded, never a
// pipe (opening one would wait for a writer past every time-out) or a device.
std::optional<FetchFailure> readLocalFile(const QUrl& url, const FetchOptions& options, const Sink& sink)
{
    core::ReadFailure failure;
    const std::optional<QByteArray> bytes =
        core::readRegularFile(url.toLocalFile(), options.maxBytes, &failure);
    if (!bytes) {
        qCInfo(lcFetch) << "fetch of" << url.toDisplayString() << "failed:" << failure.message;
        return failure.kind == core::ReadFailure::Kind::TooLarge ? FetchFailure::TooLarge
                                                                 : FetchFailure::Refused;
    }
    if (!bytes->isEmpty() && !sink(*bytes))
        return FetchFailure::LocalFile;
    return std::nullopt;
}

std::optional<FetchFailure> runGet(const QUrl& url, const FetchOptions& options, const Sink& sink)
{
    if (!isFetchable(url))
        return FetchFailure::BadAddress;
    if (url.isLocalFile())
        return readLocalFile(url, options, sink);
    const int budgetMs = attemptBudgetMs(options);
    if (budgetMs <= 0)
        return FetchFailure::TimedOut;
    // The loop first: on a thread Qt did not start it installs the event dispatcher that the
    // timers and the network reply need.
    QEventLoop loop;
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    reply->setReadBufferSize(kReplyBufferBytes);

    std::optional<FetchFailure> failure;
    qint64 received = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer idle;
    idle.setSingleShot(true);
    QTimer limit;
    limit.setSingleShot(true);
    QTimer progress;

    const auto stop = [&](FetchFailure why) {
        if (!failure)
            failure = why;
        reply->abort();
    };
    const auto take = [&] {
        // An aborted reply is closed: reading it would only warn.
        if (failure || !reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty())
            return;
        received += chunk.size();
        if (received > options.maxBytes)
            stop(FetchFailure::TooLarge);
        else if (!sink(chunk))
            stop(FetchFailure::LocalFile);
        else
            idle.start();
    };

    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > options.maxBytes)
            stop(FetchFailure::TooLarge);
        else
            idle.start();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&idle, &QTimer::timeout, reply.get(), [&] { stop(FetchFailure::TimedOut); });
    QObject::connect(&limit, &QTimer::timeout, reply.get(), [&] { stop(FetchFailure::TimedOut); });
    QObject::connect(&progress, &QTimer::timeout, reply.get(), [&] {
        if (options.progress)
            options.progress({elapsed.elapsed(), received});
    });

    idle.start(options.timeoutMs);
    limit.start(budgetMs);
    if (options.progress)
        progress.start(options.progressIntervalMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();
    limit.stop();
    progress.stop();

    take(); // whatever arrived together with the end
    if (failure)
        return failure;
    if (reply->error() != QNetworkReply::NoError) {
        qCInfo(lcFetch) << "fetch of" << url.toDisplayString() << "failed:" << reply->errorString();
        return FetchFailure::Refused;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        qCInfo(lcFetch) << "fetch of" << url.toDisplayString() << "answered" << status.toInt();
        return FetchFailure::Refused;
    }
    return std::nullopt;
}

} // namespace

std::optional<QUrl> resolveAddress(const QString& address, const QString& dataDirectory)
{
    if (address.isEmpty())
        return std::nullopt;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? std::nullopt : std::optional<QUrl>(url);
    if (scheme != QLatin1String("file") || url.path().isEmpty())
        return std::nullopt;
    if (url.path().startsWith(QLatin1Char('/')))
        return url;
    if (dataDirectory.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(dataDirectory).absoluteFilePath(url.path())));
}

QString waitingText(const QUrl& url, const FetchProgress& progress)
{
    const QString source = url.host().isEmpty() ? url.fileName() : url.host();
    const QString received = progress.receivedBytes < 1024
                                 ? QStringLiteral("%1 字节").arg(progress.receivedBytes)
                                 : QStringLiteral("%1 KB").arg(progress.receivedBytes / 1024);
    return QStringLiteral("等待 %1（%2 秒，已收到 %3）")
        .arg(source)
        .arg(progress.elapsedMs / 1000)
        .arg(received);
}

FetchResult fetchBody(const QUrl& url, const FetchOptions& options)
{
    FetchResult result;
    result.failure = runGet(url, options, [&](const QByteArray& chunk) {
        // Grown by hand: doubling could reserve twice the limit for a body just under it.
        const qsizetype needed = result.body.size() + chunk.size();
        if (needed > result.body.capacity())
            result.body.reserve(
                std::min<qint64>(std::max<qint64>(needed, result.body.capacity() * 2), options.maxBytes));
        result.body.append(chunk);
        return true;
    });
    if (result.failure)
        result.body = QByteArray();
    return result;
}

std::optional<FetchFailure> fetchToDevice(const QUrl& url, QIODevice& device, const FetchOptions& options)
{
    return runGet(url, options, [&](const QByteArray& chunk) { return device.write(chunk) == chunk.size(); });
}

} // namespace kelvora::net
