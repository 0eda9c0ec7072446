// One GET with a time-out and a size limit over QNetworkAccessManager on a local event loop.
#include "net/fetch.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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

std::optional<FetchFailure> runGet(const QUrl& url, const FetchOptions& options, const Sink& sink)
{
    if (!isFetchable(url))
        return FetchFailure::BadAddress;
    // The loop first: on a thread Qt did not start it installs the event dispatcher that the
    // timers and the network reply need.
    QEventLoop loop;
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));

    std::optional<FetchFailure> failure;
    qint64 received = 0;
    QTimer idle;
    idle.setSingleShot(true);
    QTimer limit;
    limit.setSingleShot(true);

    const auto stop = [&](FetchFailure why) {
        if (!failure)
            failure = why;
        reply->abort();
    };
    const auto take = [&] {
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || failure)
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

    idle.start(options.timeoutMs);
    limit.start(options.attemptLimitMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();
    limit.stop();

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

FetchResult fetchBody(const QUrl& url, const FetchOptions& options)
{
    FetchResult result;
    result.failure = runGet(url, options, [&](const QByteArray& chunk) {
        result.body.append(chunk);
        return true;
    });
    if (result.failure)
        result.body.clear();
    return result;
}

std::optional<FetchFailure> fetchToFile(const QUrl& url, const QString& path, const FetchOptions& options)
{
    QFile file(path);
    // NewOnly opens with O_EXCL: it fails on an existing name, links included.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qCInfo(lcFetch) << "cannot create" << path << ":" << file.errorString();
        return FetchFailure::LocalFile;
    }
    auto failure =
        runGet(url, options, [&](const QByteArray& chunk) { return file.write(chunk) == chunk.size(); });
    if (!file.flush() && !failure)
        failure = FetchFailure::LocalFile;
    file.close();
    return failure;
}

} // namespace kelvora::net
