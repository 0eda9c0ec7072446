// Built-in network addresses and their overrides from "config.ini".
#include "net/network_settings.h"

#include "core/settings_store.h"
#include "net/text_cipher.h"
#include "resources/data_paths.h"

#include <QLoggingCategory>

namespace kelvora::net {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "kelvora.net.settings")

QString builtInPlain(const QString& stored)
{
    // A stored value that does not decipher gives an empty address, the same as an address left
    // blank.
    return decipherText(stored, builtInCipherKey()).value_or(QString());
}

// The address for one key. A blank config.ini entry takes the built-in value under the built-in
// key, whatever cipherKey is. A given entry is deciphered only with cipherKey and never falls back
// to the built-in address.
QString configuredAddress(const core::SettingsStore& store, const char* key, const QString& cipherKey,
                          const QString& builtInStored)
{
    const QString stored = store.read(QLatin1String(kSettingsSection), QLatin1String(key));
    if (stored.isEmpty())
        return builtInPlain(builtInStored);
    const auto plain = decipherText(stored, cipherKey);
    if (!plain) {
        qCWarning(lcSettings) << "config.ini [network]" << key << "does not decipher with the configured key";
        return {};
    }
    return *plain;
}

} // namespace

QString builtInArchiveAddressStored()
{
    return QStringLiteral("MTIsRUUsQzIsNTYsNjEsNjYsNjMsQjksRDcsODYsOTUsMEYsQUQsNTEsODYsNzcsRTQsNjMsQUQsMEI=");
}

QString builtInUpdateAddressStored()
{
    return QStringLiteral("MTIsRUUsQzIsNTYsNjEsNjYsNjMsRkYsRUQsOTYsQTMsMEIsODUsNzgsOTksNjksRDksNEMsRjgsMDY=");
}

NetworkSettings defaultNetworkSettings()
{
    NetworkSettings settings;
    settings.archiveAddress = builtInPlain(builtInArchiveAddressStored());
    settings.updateAddress = builtInPlain(builtInUpdateAddressStored());
    settings.dataDirectory = resources::dataDirectory();
    return settings;
}

NetworkSettings networkSettingsFrom(const core::SettingsStore& store)
{
    // Starting from the defaults keeps dataDirectory and the fields config.ini does not set at
    // their built-in values; only the two addresses are replaced below.
    NetworkSettings settings = defaultNetworkSettings();
    QString cipherKey = store.read(QLatin1String(kSettingsSection), QLatin1String(kSettingsKeyCipher));
    // An empty "key" entry counts as absent, because decipherText refuses an empty key and every
    // configured address would then come out empty.
    if (cipherKey.isEmpty())
        cipherKey = builtInCipherKey();
    settings.archiveAddress =
        configuredAddress(store, kSettingsKeyArchive, cipherKey, builtInArchiveAddressStored());
    settings.updateAddress =
        configuredAddress(store, kSettingsKeyUpdate, cipherKey, builtInUpdateAddressStored());
    return settings;
}

} // namespace kelvora::net
