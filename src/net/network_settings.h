// Where the program fetches the page archive and the update configuration from, and how:
// built-in values that "config.ini" section "network" may override.
#pragma once

#include "net/fetch.h"

#include <QString>

namespace kelvora::core {
class SettingsStore;
}

namespace kelvora::net {

// The "config.ini" section and keys read by networkSettingsFrom().
inline constexpr char kSettingsSection[] = "network";
inline constexpr char kSettingsKeyArchive[] = "archive"; // enciphered address of the page archive
inline constexpr char kSettingsKeyUpdate[] = "update";   // enciphered address of the update configuration
inline constexpr char kSettingsKeyCipher[] = "key";      // key that deciphers the two values above

// The built-in addresses in their stored (enciphered, built-in key) form. They decipher to
// "file:page.rdb" and "file:update.txt": the files installed in the program's data folder,
// so the program works offline out of the box.
QString builtInArchiveAddressStored();
QString builtInUpdateAddressStored();

struct NetworkSettings {
    QString archiveAddress; // plain address text, see resolveAddress()
    QString updateAddress;
    QString dataDirectory;      // relative file addresses resolve here
    QString temporaryDirectory; // empty: the system's temporary folder
    QString ownVersion = QStringLiteral(KELVORA_VERSION);
    FetchOptions fetch;
    int startDelayMs = 1000; // the pause that lets the start-up window show before the network work
    // The update check and every attempt of the archive download together end within this
    // long, however slowly a server answers.
    int startupLimitMs = 30'000;
    int retryPauseMs = 1'000; // between download attempts
};

// The settings with every value built in (data folder: resources::dataDirectory()).
NetworkSettings defaultNetworkSettings();

// The settings as "config.ini" gives them. A missing or empty "archive" or "update" takes the
// built-in address (always deciphered with the built-in key); a given one is deciphered with
// "key" (default: the built-in key). A given address that does not decipher is logged and
// left empty, so fetching it fails rather than silently reaching somewhere else.
NetworkSettings networkSettingsFrom(const core::SettingsStore& store);

} // namespace kelvora::net
