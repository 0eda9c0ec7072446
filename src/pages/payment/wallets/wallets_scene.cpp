// Writing and reading the bank-card wallets' lists in scene files.
#include "pages/payment/wallets/wallets_lists.h"
#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// write always inserts both keys, even for empty lists.
const QString kWallet23Key = QStringLiteral("wallet23Cards");
const QString kWallet26Key = QStringLiteral("wallet26Cards");

// Each card becomes an object; the icon is stored as Base64 text, and an empty icon writes no
// "icon" key.
QJsonArray cardsToJson(const std::vector<BankCard>& cards)
{
    QJsonArray json;
    for (const BankCard& card : cards) {
        QJsonObject entry{{QStringLiteral("bank"), card.bank},
                          {QStringLiteral("kind"), card.kind},
                          {QStringLiteral("tail"), card.tail}};
        if (!card.icon.isEmpty())
            entry.insert(QStringLiteral("icon"), QString::fromLatin1(card.icon.toBase64()));
        json.append(entry);
    }
    return json;
}

// Reads the array under `key` into `cards` when it is there; the first bad field fails.
void readCards(screen::JsonFields& fields, const QString& key, std::optional<std::vector<BankCard>>& cards)
{
    // Returning on an earlier failure keeps the first error; a missing key leaves cards unset, so
    // that list keeps its current contents.
    if (fields.failed() || !fields.has(key))
        return;
    QJsonArray json;
    fields.objects(key, json);
    std::vector<BankCard> read;
    // The loop ends at the first card whose fields fail.
    for (qsizetype i = 0; i < json.size() && !fields.failed(); ++i) {
        screen::JsonFields card = fields.element(key, json, i);
        BankCard entry;
        card.text(QStringLiteral("bank"), entry.bank);
        card.text(QStringLiteral("kind"), entry.kind);
        card.text(QStringLiteral("tail"), entry.tail);
        card.picture(QStringLiteral("icon"), entry.icon);
        // Carries the card's error into fields, which ends the loop and makes the later readCards
        // return at once.
        fields.adopt(card.error());
        read.push_back(entry);
    }
    // A failed card was still pushed, but readWallets discards everything once fields failed.
    cards = std::move(read);
}

// Both arrays are read into locals and assigned only when nothing failed: if the 23 array reads
// but the 26 array fails, neither list changes.
std::optional<QString> readWallets(const QJsonObject& lists, WalletLists& pageLists, const QString& path)
{
    screen::JsonFields fields(lists, path);
    std::optional<std::vector<BankCard>> wallet23;
    std::optional<std::vector<BankCard>> wallet26;
    readCards(fields, kWallet23Key, wallet23);
    readCards(fields, kWallet26Key, wallet26);
    if (fields.failed())
        return fields.error();
    if (wallet23)
        pageLists.wallet23 = std::move(*wallet23);
    if (wallet26)
        pageLists.wallet26 = std::move(*wallet26);
    return std::nullopt;
}

} // namespace

// The casts in write and read rely on the data having been made by make.
const screen::PageDataKind kWalletData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<WalletLists>()); },
    .write =
        [](const screen::PageData& data, QJsonObject& lists) {
            const auto& wallets = static_cast<const WalletLists&>(data);
            lists.insert(kWallet23Key, cardsToJson(wallets.wallet23));
            lists.insert(kWallet26Key, cardsToJson(wallets.wallet26));
        },
    .read = [](const QJsonObject& lists, screen::PageData& data,
               const QString& path) { return readWallets(lists, static_cast<WalletLists&>(data), path); },
};

} // namespace kelvora::pages
