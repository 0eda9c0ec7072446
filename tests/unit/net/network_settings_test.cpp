// Tests of where the program fetches from: address resolution and the "network" settings.
#include "core/settings_store.h"
#include "net/network_settings.h"
#include "net/text_cipher.h"

#include <gtest/gtest.h>

namespace kelvora::net {
namespace {

// Relative file addresses are resolved in the data folder with ".." removed, while absolute file
// URLs and http or https addresses are kept, with the scheme lowercased. An empty text, a bare
// path, a scheme without a host, any other scheme and a host with a space are refused, which the
// table marks with an empty expected text.
TEST(ResolveAddress, AcceptsHttpHttpsAndFileAndResolvesRelativeFilesInTheDataFolder)
{
    const QString data = QStringLiteral("/opt/kelvora/share/kelvora");
    struct Case {
        const char* address;
        const char* expected; // empty: refused
    };
    const Case cases[] = {
        {"file:page.rdb", "file:///opt/kelvora/share/kelvora/page.rdb"},
        {"file:sub/../update.txt", "file:///opt/kelvora/share/kelvora/update.txt"},
        {"file:///srv/page.rdb", "file:///srv/page.rdb"},
        {"http://127.0.0.1:8080/page.rdb", "http://127.0.0.1:8080/page.rdb"},
        {"HTTPS://kelvora.example/update.txt", "https://kelvora.example/update.txt"},
        {"", ""},
        {"page.rdb", ""},
        {"https://", ""},
        {"ftp://kelvora.example/page.rdb", ""},
        {"javascript:alert(1)", ""},
        {"http://kel vora.example/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = resolveAddress(QString::fromUtf8(c.address), data);
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromUtf8(c.expected));
    }
}

TEST(NetworkSettings, BuiltInAddressesAreTheInstalledFiles)
{
    // An empty store gives the built-in values: relative file addresses and a start-up limit of
    // 30000 ms.
    const NetworkSettings settings = networkSettingsFrom(core::SettingsStore{});
    EXPECT_EQ(settings.archiveAddress, QStringLiteral("file:page.rdb"));
    EXPECT_EQ(settings.updateAddress, QStringLiteral("file:update.txt"));
    EXPECT_EQ(settings.ownVersion, QStringLiteral("7.6.2"));
    EXPECT_EQ(settings.startupLimitMs, 30'000);
}

// The archive value in the [network] section is enciphered. The key line supplies the key, and
// without one the built-in key is used. Deciphering with the wrong key gives an empty address, and
// an empty value falls back to the built-in file address.
TEST(NetworkSettings, ConfigFileOverridesAddressesWithItsOwnKey)
{
    const QString key = QStringLiteral("my own key");
    const QString archive = QStringLiteral("https://mirror.example/page.rdb");
    struct Case {
        const char* what;
        QString keyLine;
        QString archiveLine;
        QString expectedArchive;
    };
    const Case cases[] = {
        {"own key", QStringLiteral("key=") + key, QStringLiteral("archive=") + encipherText(archive, key),
         archive},
        {"built-in key", QString(), QStringLiteral("archive=") + encipherText(archive, builtInCipherKey()),
         archive},
        {"wrong key: no address rather than a wrong one", QStringLiteral("key=other"),
         QStringLiteral("archive=") + encipherText(archive, key), QString()},
        {"empty value: built-in", QStringLiteral("key=") + key, QStringLiteral("archive="),
         QStringLiteral("file:page.rdb")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::SettingsStore store;
        // Lines are joined with CRLF; in the built-in key case the key line is empty, which leaves
        // a blank line in the section.
        ASSERT_TRUE(store.parse(("[network]\r\n" + c.keyLine + "\r\n" + c.archiveLine + "\r\n").toUtf8()));
        const NetworkSettings settings = networkSettingsFrom(store);
        EXPECT_EQ(settings.archiveAddress, c.expectedArchive);
        // The built-in update address still deciphers with the built-in key.
        EXPECT_EQ(settings.updateAddress, QStringLiteral("file:update.txt"));
    }
}

} // namespace
} // namespace kelvora::net
