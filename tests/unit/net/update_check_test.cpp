// Tests of the update check: judging configuration texts, which links may be opened, and the
// notices and decisions of a whole check.
#include "net/update_check.h"

#include "net_test_support.h"
#include "scripted_http_server.h"
#include "support/fifo_reader.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::net {
namespace {

using Outcome = UpdateVerdict::Outcome;

TEST(EvaluateUpdateConfiguration, DecidesAsPublished)
{
    struct Case {
        const char* text;
        Outcome outcome;
        const char* link;
    };
    const Case cases[] = {
        {"config{version=>7.6.2}config{link=>https://kelvora.example/d}", Outcome::UpToDate, ""},
        {"config{version=>7.6.3}\r\nconfig{date=>2027-01-01}\r\nconfig{link=>https://kelvora.example/d}",
         Outcome::UpdateAvailable, "https://kelvora.example/d"},
        // A link before any version always asks.
        {"config{link=>https://kelvora.example/d}config{version=>7.6.2}", Outcome::UpdateAvailable,
         "https://kelvora.example/d"},
        // Capitals anywhere in keys and versions; the link keeps its case, since a download
        // address may depend on it.
        {"CONFIG{VERSION=>7.6.2}Config{Link=>HTTPS://Kelvora.example/D}", Outcome::UpToDate, ""},
        {"CONFIG{VERSION=>7.6.2-RC}config{link=>https://k.example}", Outcome::UpdateAvailable,
         "https://k.example"},
        {"CONFIG{VERSION=>7.6.3}CONFIG{LINK=>https://Kelvora.example/Download/Kelvora-7.6.3.ZIP}",
         Outcome::UpdateAvailable, "https://Kelvora.example/Download/Kelvora-7.6.3.ZIP"},
        // Without a link pair nothing asks, whatever the version.
        {"config{version=>9.9.9}config{date=>2027-01-01}", Outcome::UpToDate, ""},
        {"config{other=>x}", Outcome::UpToDate, ""},
        // The last version read before the link counts.
        {"config{version=>7.6.3}config{version=>7.6.2}config{link=>https://k.example}", Outcome::UpToDate,
         ""},
        // A pair ends at the first "}" after "=>".
        {"config{version=>7.6.3}config{link=>https://k.example/a}b}", Outcome::UpdateAvailable,
         "https://k.example/a"},
        // A version with anything around it is another version.
        {"config{version=> 7.6.2}config{link=>https://k.example}", Outcome::UpdateAvailable,
         "https://k.example"},
        {"", Outcome::NoPairs, ""},
        {"<html>404 not found</html>", Outcome::NoPairs, ""},
        // An empty value makes no pair on its own...
        {"config{version=>}", Outcome::NoPairs, ""},
        // ...and next to another pair the value runs on to that pair's "}".
        {"config{version=>}config{link=>https://k.example}", Outcome::UpToDate, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const UpdateVerdict verdict =
            evaluateUpdateConfiguration(QString::fromUtf8(c.text), QStringLiteral("7.6.2"));
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.link, QString::fromUtf8(c.link));
    }
}

TEST(OpenableLink, OnlyWebAddresses)
{
    struct Case {
        const char* link;
        bool opened;
    };
    const Case cases[] = {
        {"https://kelvora.example/download", true},
        {"http://kelvora.example", true},
        {"file:///etc/passwd", false},
        {"file:update.txt", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"calc.exe", false},
        {"https://", false},
        {"http://kelvora.example/a b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(openableLink(QString::fromUtf8(c.link)).has_value(), c.opened);
    }
}

class UpdateCheck : public ::testing::Test {
protected:
    // Runs the check against `configuration` served from a file of the data folder.
    StartupDecision checkFile(const QByteArray& configuration)
    {
        EXPECT_TRUE(test::writeFile(QDir(data.path()).filePath(QStringLiteral("update.txt")), configuration));
        settings.updateAddress = QStringLiteral("file:update.txt");
        return run();
    }
    StartupDecision run()
    {
        return checkForUpdate(settings, notifier, [this](const QUrl& link) {
            // The notice must already be on screen when the browser opens.
            EXPECT_EQ(notifier.notices.size(), 1u);
            opened.push_back(link);
            return true;
        });
    }
    Notice warning(const QString& text) const
    {
        return {NoticeIcon::Warning, QStringLiteral("Kelvora"), text};
    }

    QTemporaryDir data;
    NetworkSettings settings = [this] {
        NetworkSettings s;
        s.dataDirectory = data.path();
        s.ownVersion = QStringLiteral("7.6.2");
        s.fetch.timeoutMs = 2'000;
        return s;
    }();
    test::RecordingNotifier notifier;
    std::vector<QUrl> opened;
};

TEST_F(UpdateCheck, SameVersionGoesOnSilently)
{
    EXPECT_EQ(checkFile("config{version=>7.6.2}\nconfig{link=>https://kelvora.example/download}"),
              StartupDecision::Continue);
    EXPECT_TRUE(notifier.notices.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheck, NewerVersionOverHttpShowsTheNoticeOpensTheLinkAndEnds)
{
    test::ScriptedHttpServer server({test::ScriptedAnswer::ok(
        "<p>config{Version=>7.6.3}</p><p>config{LINK=>https://Kelvora.example/Download}</p>")});
    settings.updateAddress = server.url().toString();

    EXPECT_EQ(run(), StartupDecision::Exit);
    const QString link = QStringLiteral("https://Kelvora.example/Download"); // as published
    EXPECT_EQ(notifier.notices, std::vector<Notice>({warning(updateNoticeText(link))}));
    EXPECT_FALSE(updateNoticeText(link).contains(QStringLiteral("%s")));
    EXPECT_TRUE(updateNoticeText(link).contains(link + QStringLiteral("\r\n")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path(), QStringLiteral("/Download"));
}

TEST_F(UpdateCheck, RefusedLinkIsNotOpenedButStillEnds)
{
    for (const char* link : {"file:///usr/bin/xterm", "javascript:alert(1)"}) {
        SCOPED_TRACE(link);
        notifier.notices.clear();
        EXPECT_EQ(checkFile(QByteArray("config{version=>7.6.3}config{link=>") + link + "}"),
                  StartupDecision::Exit);
        EXPECT_EQ(notifier.notices,
                  std::vector<Notice>({warning(updateNoticeText(QString::fromUtf8(link)))}));
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheck, UnreadableConfigurationShowsTheNoPairsNoticeAndEnds)
{
    test::ScriptedHttpServer server({test::ScriptedAnswer::notFound()});
    struct Case {
        const char* what;
        QString address;
    };
    const Case cases[] = {
        {"no pairs in the text", QStringLiteral("file:update.txt")},
        {"404", server.url().toString()},
        {"missing file", QStringLiteral("file:missing.txt")},
        // Opening a pipe the usual way would wait for a writer past every time-out.
        {"a pipe", QStringLiteral("file:pipe.txt")},
        {"unusable address", QStringLiteral("gopher://kelvora.example")},
    };
    ASSERT_TRUE(test::writeFile(QDir(data.path()).filePath(QStringLiteral("update.txt")), "version 7.6.2"));
    ASSERT_TRUE(test::makeFifo(QDir(data.path()).filePath(QStringLiteral("pipe.txt"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notifier.notices.clear();
        settings.updateAddress = c.address;
        EXPECT_EQ(run(), StartupDecision::Exit);
        EXPECT_EQ(notifier.notices, std::vector<Notice>({warning(noPairsNoticeText())}));
    }
    EXPECT_TRUE(opened.empty());
}

TEST(InstalledUpdateConfiguration, NamesTheProgramsOwnVersion)
{
    // The built-in address reads share/kelvora/update.txt of the build.
    test::RecordingNotifier notifier;
    EXPECT_EQ(checkForUpdate(defaultNetworkSettings(), notifier, [](const QUrl&) { return true; }),
              StartupDecision::Continue);
    EXPECT_TRUE(notifier.notices.empty());
}

} // namespace
} // namespace kelvora::net
