// Tests of fetching and of the page-archive download against a scripted HTTP server on
// 127.0.0.1 and against local files.
#include "net/page_archive_download.h"

#include "net_test_support.h"
#include "scripted_http_server.h"
#include "support/fifo_reader.h"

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
    bool temporaryFolderIsEmpty() const
    {
        return QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir temp;
    ArchiveDownloadOptions options{temp.path(), FetchOptions{2'000, 5'000, 1024 * 1024}, 50};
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
    EXPECT_TRUE(temporaryFolderIsEmpty());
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
        ScriptedHttpServer server({c.answer, c.answer, c.answer});

        EXPECT_EQ(download(server.url()), std::nullopt);
        EXPECT_EQ(statuses, QStringList({kFirst, kSecond, kThird}));
        EXPECT_EQ(server.requestCount(), 3);
        EXPECT_TRUE(temporaryFolderIsEmpty());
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
    // It waited for the time-out before the second attempt. (How long past it is left to the
    // machine: a busy one must not fail the test.)
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(statuses, QStringList({kFirst, kSecond}));
}

TEST_F(PageArchiveDownload, ReadsFileAddresses)
{
    const QByteArray archive = test::smallArchive();
    const QString source = QDir(temp.path()).filePath(QStringLiteral("page.rdb"));
    ASSERT_TRUE(test::writeFile(source, archive));

    EXPECT_EQ(download(QUrl::fromLocalFile(source)), archive);
    EXPECT_EQ(statuses, QStringList({QStringLiteral("正在读取本地资源")})) << "no server is asked";

    statuses.clear();
    EXPECT_EQ(download(QUrl::fromLocalFile(source + QStringLiteral(".missing"))), std::nullopt);
    EXPECT_EQ(download(QUrl()), std::nullopt);
}

// A file address is read as every file is: a regular file within the limit, never a pipe
// (which would hold the caller past every time-out) or a device.
TEST(Fetch, FileAddressesReadOnlyRegularFilesWithinTheLimit)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.rdb"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.rdb"));
    ASSERT_TRUE(test::writeFile(file, QByteArray(1000, 'f')));
    ASSERT_TRUE(test::makeFifo(pipe));
    const FetchOptions options{2'000, 5'000, 1000};
    EXPECT_EQ(fetchBody(QUrl::fromLocalFile(file), options).body, QByteArray(1000, 'f'));
    EXPECT_EQ(fetchBody(QUrl::fromLocalFile(file), FetchOptions{2'000, 5'000, 999}).failure,
              FetchFailure::TooLarge);
    EXPECT_EQ(fetchBody(QUrl::fromLocalFile(pipe), options).failure, FetchFailure::Refused);
    EXPECT_EQ(fetchBody(QUrl::fromLocalFile(QStringLiteral("/dev/zero")), options).failure,
              FetchFailure::Refused);
    EXPECT_EQ(fetchBody(QUrl::fromLocalFile(dir.path()), options).failure, FetchFailure::Refused);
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

// A silent server cannot hold start-up past the deadline of all attempts together, and the
// status line says what is being waited for meanwhile.
TEST_F(PageArchiveDownload, TheDeadlineEndsAllAttemptsAndTheStatusSaysWhatIsAwaited)
{
    ScriptedHttpServer server({ScriptedAnswer::never(), ScriptedAnswer::never(), ScriptedAnswer::never()});
    options.fetch.timeoutMs = 60'000;
    options.fetch.progressIntervalMs = 100;
    options.fetch.deadline = QDeadlineTimer(700);

    EXPECT_EQ(download(server.url()), std::nullopt);
    EXPECT_EQ(server.requestCount(), 1);
    ASSERT_GE(statuses.size(), 2);
    EXPECT_EQ(statuses.first(), kFirst);
    EXPECT_TRUE(statuses.last().startsWith(kFirst + QStringLiteral("：等待 127.0.0.1（")))
        << statuses.last().toStdString();
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

// Files in the shared temporary folder are neither read nor touched: one left under the old
// fixed name (by another user, or a link), or another running instance's copy.
TEST_F(PageArchiveDownload, UsesAPrivateTemporaryFileAndLeavesOthersAlone)
{
    const QString stale = QDir(temp.path()).filePath(QStringLiteral("kelvordb.dat"));
    ASSERT_TRUE(test::writeFile(stale, "someone else's"));
    ASSERT_TRUE(QFile::link(stale, QDir(temp.path()).filePath(QStringLiteral("kelvordb-link.dat"))));
    const QByteArray first = test::smallArchive();
    const QByteArray second = first + QByteArray("another instance");
    ScriptedHttpServer firstServer({ScriptedAnswer::ok(first)});
    ScriptedHttpServer secondServer({ScriptedAnswer::ok(second)});

    std::optional<QByteArray> firstBytes;
    std::optional<QByteArray> secondBytes;
    std::thread other([&] { secondBytes = downloadPageArchive(secondServer.url(), options, {}); });
    firstBytes = download(firstServer.url());
    other.join();

    EXPECT_EQ(firstBytes, first);
    EXPECT_EQ(secondBytes, second);
    QFile file(stale);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("someone else's"));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("kelvordb-link.dat"), QStringLiteral("kelvordb.dat")}));
}

// An aborted fetch ends quietly: Qt's "device not open" warning came from reading the closed
// reply.
TEST(Fetch, AnAbortedFetchLogsNoDeviceWarning)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        });
    // One server per fetch: the second request must not meet what is left of the first,
    // aborted connection.
    ScriptedHttpServer tooLarge({{200, QByteArray(4096, 'b'), false, false}});
    ScriptedHttpServer silent({ScriptedAnswer::never()});
    EXPECT_EQ(fetchBody(tooLarge.url(), FetchOptions{2'000, 5'000, 1000}).failure, FetchFailure::TooLarge);
    EXPECT_EQ(fetchBody(silent.url(), FetchOptions{100, 5'000, 1000}).failure, FetchFailure::TimedOut);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
} // namespace kelvora::net
