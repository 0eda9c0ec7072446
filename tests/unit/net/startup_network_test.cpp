// Tests of the network part of start-up: update check, download and archive loading in order,
// with the statuses and fatal notices the start-up window shows.
#include "net/startup_network.h"

#include "net/update_check.h"
#include "net_test_support.h"
#include "scripted_http_server.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::net {
namespace {

using test::ScriptedAnswer;
using test::ScriptedHttpServer;

// Each test gets its own data and temporary folders; settings begin as the built-in ones, so both
// addresses are files read from the data folder unless a test points one at a scripted server.
class StartupNetwork : public ::testing::Test {
protected:
    StartupNetwork()
    {
        settings = defaultNetworkSettings(); // file:page.rdb and file:update.txt
        settings.dataDirectory = data.path();
        settings.temporaryDirectory = temp.path();
        // No start delay, a 2 s time-out and a 50 ms pause between attempts keep each test short,
        // even when every attempt fails.
        settings.startDelayMs = 0;
        settings.fetch.timeoutMs = 2'000;
        settings.retryPauseMs = 50;
        // The update file names the program's own version, so the check lets start-up go on to the
        // download; tests that want an update overwrite this file.
        writeData(QStringLiteral("update.txt"),
                  "config{version=>" KELVORA_VERSION "}config{link=>https://kelvora.example}");
    }
    void writeData(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(test::writeFile(QDir(data.path()).filePath(name), bytes));
    }
    StartupNetworkResult run()
    {
        // Each link the update check asks to open is recorded, and the callback reports success,
        // so no browser is started.
        return startupNetwork(settings, notifier, [this](const QUrl& link) {
            opened.push_back(link);
            return true;
        });
    }
    // The error notice as start-up shows it, with the program's name as its title, for comparing
    // whole notices.
    Notice error(const QString& text) const { return {NoticeIcon::Error, QStringLiteral("Kelvora"), text}; }

    QTemporaryDir data;
    QTemporaryDir temp;
    NetworkSettings settings;
    test::RecordingNotifier notifier;
    std::vector<QUrl> opened;
};

TEST_F(StartupNetwork, BuiltInFileAddressesLoadTheArchive)
{
    writeData(QStringLiteral("page.rdb"), test::smallArchive());

    StartupNetworkResult result = run();

    EXPECT_EQ(result.decision, StartupDecision::Continue);
    // The small archive holds two entries, one of them the icon read below.
    EXPECT_EQ(result.pageArchive.count(), 2);
    EXPECT_EQ(result.pageArchive.get(QStringLiteral("Header\\Ios\\white\\bolt.png")),
              QByteArray("bolt-bytes"));
    EXPECT_EQ(notifier.statuses,
              QStringList({QStringLiteral("检查更新"), QStringLiteral("正在读取本地资源")}))
        << "a local file is read, no server asked";
    EXPECT_TRUE(notifier.notices.empty());
    // A file address is read in place, so nothing is written to the temporary folder.
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

TEST_F(StartupNetwork, AnUpdateEndsStartUpBeforeAnyDownload)
{
    // The check treats this version as an update, so start-up must stop before the archive is
    // asked for.
    writeData(QStringLiteral("update.txt"),
              "config{version=>7.6.3}config{link=>https://kelvora.example/download}");
    ScriptedHttpServer archiveServer({ScriptedAnswer::ok(test::smallArchive())});
    settings.archiveAddress = archiveServer.url().toString();

    const StartupNetworkResult result = run();

    EXPECT_EQ(result.decision, StartupDecision::Exit);
    // No request reached the archive server: the update decision ends start-up before any
    // download.
    EXPECT_EQ(archiveServer.requestCount(), 0);
    EXPECT_EQ(notifier.statuses, QStringList({QStringLiteral("检查更新")}));
    ASSERT_EQ(notifier.notices.size(), 1u);
    EXPECT_EQ(notifier.notices[0].icon, NoticeIcon::Warning);
    EXPECT_EQ(opened, std::vector<QUrl>({QUrl(QStringLiteral("https://kelvora.example/download"))}));
}

TEST_F(StartupNetwork, ThreeFailedDownloadsEndWithTheDownloadError)
{
    // Empty bodies and a 404 each count as a failed attempt, so the third failure ends the
    // download.
    ScriptedHttpServer archiveServer(
        {ScriptedAnswer::empty(), ScriptedAnswer::notFound(), ScriptedAnswer::empty()});
    settings.archiveAddress = archiveServer.url().toString();

    const StartupNetworkResult result = run();

    EXPECT_EQ(result.decision, StartupDecision::Exit);
    EXPECT_EQ(notifier.statuses,
              QStringList({QStringLiteral("检查更新"), QStringLiteral("从服务器获取rdb"),
                           QStringLiteral("尝试第二次获取"), QStringLiteral("尝试第三次获取")}));
    EXPECT_EQ(notifier.notices, std::vector<Notice>({error(archiveDownloadErrorText())}));
    EXPECT_TRUE(archiveDownloadErrorText().startsWith(QStringLiteral("获取rdb失败！请联系管理员")));
    EXPECT_TRUE(archiveDownloadErrorText().contains(contactAddress()));
}

// An archive that is not whole ends start-up with the resource error and the reason, as
// `kelvora-cli archive list` refuses it; the entries before the damage are not used.
TEST_F(StartupNetwork, AnArchiveThatIsNotWholeEndsWithTheResourceErrorAndWhy)
{
    const QByteArray whole = test::smallArchive();
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {QByteArray("not an archive"), "is not a resource archive"},
        {resources::ArchiveWriter().toBytes(), "holds no entry"},
        {whole.left(whole.size() - 3), "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // The notices are cleared for each case, since the fixture and its notifier are shared by
        // the whole loop; page.rdb is overwritten before each run.
        notifier.notices.clear();
        writeData(QStringLiteral("page.rdb"), c.bytes);

        EXPECT_EQ(run().decision, StartupDecision::Exit);
        ASSERT_EQ(notifier.notices.size(), 1u);
        EXPECT_EQ(notifier.notices[0].icon, NoticeIcon::Error);
        EXPECT_TRUE(notifier.notices[0].text.startsWith(resourceErrorText()));
        EXPECT_TRUE(notifier.notices[0].text.contains(QLatin1String(c.says)))
            << notifier.notices[0].text.toStdString();
        // The reason names the archive's file, so the user can tell which resource is at fault.
        EXPECT_TRUE(notifier.notices[0].text.contains(QLatin1String("page.rdb")));
    }
    EXPECT_EQ(resourceErrorText(),
              QStringLiteral("创建基础资源错误\r\n\r\n请把错误详细信息发送到") + contactAddress());
}

} // namespace
} // namespace kelvora::net
