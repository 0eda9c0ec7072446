// Tests of fetching and of the page-archive download against a scripted HTTP server on
// 127.0.0.1 and against local files.
#include "net/page_archive_download.h"

#include "net_test_support.h"
#include "scripted_http_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace kelvora::net {
namespace {

using test::ScriptedAnswer;
using test::ScriptedHttpServer;

const QString kFirst = QStringLiteral("从服务器获取rdb");
const QString kSecond = QStringLiteral("尝试第二次获取");
const QString kThird = QStringLiteral("尝试第三次获取");

class PageArchiveDownload : public ::testing::Test {
protected:
    std::optional<QByteArray> download(const QUrl& address)
    {
        return downloadPageArchive(address, options, [this](const QString& text) { statuses.append(text); });
    }
    QString localCopy() const { return QDir(temp.path()).filePath(QStringLiteral("kelvordb.dat")); }

    QTemporaryDir temp;
    ArchiveDownloadOptions options{temp.path(), FetchOptions{2'000, 5'000, 1024 * 1024}};
    QStringList statuses;
};

TEST_F(PageArchiveDownload, EmptyFirstAnswerIsRetriedFromAWorkerThread)
{
    const QByteArray archive = test::smallArchive();
    ScriptedHttpServer server({ScriptedAnswer::empty(), ScriptedAnswer::ok(archive)});
    ASSERT_TRUE(server.listening());

    // The start-up worker is a plain thread with no running event loop.
    std::optional<QByteArray> bytes;
    std::thread worker([&] { bytes = download(server.url()); });
    worker.join();

    EXPECT_EQ(bytes, archive);
    EXPECT_EQ(statuses, QStringList({kFirst, kSecond}));
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_FALSE(QFile::exists(localCopy()));
}

TEST_F(PageArchiveDownload, ThreeFailedAttemptsGiveNothingAndLeaveNoFile)
{
    struct Case {
        const char* what;
        ScriptedAnswer answer;
    };
    const Case cases[] = {
        {"empty answers", ScriptedAnswer::empty()},
        {"404", ScriptedAnswer::notFound()},
        {"500 with a body", {500, test::smallArchive()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        statuses.clear();
        // A copy left by an earlier run must not pass for a download.
        ASSERT_TRUE(test::writeFile(localCopy(), "stale bytes"));
        ScriptedHttpServer server({c.answer, c.answer, c.answer});

        EXPECT_EQ(download(server.url()), std::nullopt);
        EXPECT_EQ(statuses, QStringList({kFirst, kSecond, kThird}));
        EXPECT_EQ(server.requestCount(), 3);
        EXPECT_FALSE(QFile::exists(localCopy()));
    }
}

TEST_F(PageArchiveDownload, SilentServerTimesOutAndTheNextAttemptSucceeds)
{
    const QByteArray archive = test::smallArchive();
    ScriptedHttpServer server({ScriptedAnswer::never(), ScriptedAnswer::ok(archive)});
    options.fetch.timeoutMs = 300;

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(download(server.url()), archive);
    // It waited for the timeout, and the option's, not the default one of seconds. (How long
    // past the timeout is left to the machine: a busy one must not fail the test.)
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), FetchOptions{}.timeoutMs);
    EXPECT_EQ(statuses, QStringList({kFirst, kSecond}));
}

TEST_F(PageArchiveDownload, ReadsFileAddresses)
{
    const QByteArray archive = test::smallArchive();
    const QString source = QDir(temp.path()).filePath(QStringLiteral("page.rdb"));
    ASSERT_TRUE(test::writeFile(source, archive));

    EXPECT_EQ(download(QUrl::fromLocalFile(source)), archive);
    EXPECT_EQ(statuses, QStringList({kFirst}));

    statuses.clear();
    EXPECT_EQ(download(QUrl::fromLocalFile(source + QStringLiteral(".missing"))), std::nullopt);
    EXPECT_EQ(download(QUrl()), std::nullopt);
}

TEST(Fetch, RefusesAnswersOverTheLimitAnnouncedOrNot)
{
    const QByteArray big(4096, 'b');
    const FetchOptions options{2'000, 5'000, 1000};
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "with Content-Length" : "without Content-Length");
        ScriptedHttpServer server({{200, big, false, announced}, {200, big.left(1000), false, announced}});
        const FetchResult tooLarge = fetchBody(server.url(), options);
        EXPECT_EQ(tooLarge.failure, FetchFailure::TooLarge);
        EXPECT_TRUE(tooLarge.body.isEmpty());
        EXPECT_EQ(fetchBody(server.url(), options).body, big.left(1000));
    }
}

TEST(Fetch, NeverWritesThroughAnExistingFile)
{
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("kelvordb.dat"));
    ASSERT_TRUE(test::writeFile(path, "keep"));
    ScriptedHttpServer server({ScriptedAnswer::ok("new")});

    EXPECT_EQ(fetchToFile(server.url(), path), FetchFailure::LocalFile);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
}

} // namespace
} // namespace kelvora::net
