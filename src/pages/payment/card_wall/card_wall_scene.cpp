// Writing and reading the card wall's list in scene files.
#include "pages/payment/card_wall/card_wall_lists.h"
#include "screen/json_fields.h"

#include <QJsonArray>

namespace kelvora::pages {

namespace {

// Key of the card array in the scene's "lists" object, shared by writeCards and readCards.
const QString kCardsKey = QStringLiteral("cardWall");

// Writes one object per card in list order, replacing any existing "cardWall" value in `lists`.
void writeCards(const CardWallLists& pageLists, QJsonObject& lists)
{
    QJsonArray cards;
    for (const WalletCard& card : pageLists.cards) {
        // The colour as the list view shows it: a signed 32-bit number.
        QJsonObject json{{QStringLiteral("name"), card.name},
                         {QStringLiteral("colour"), static_cast<std::int32_t>(card.colour)},
                         {QStringLiteral("amount"), card.amount},
                         {QStringLiteral("unit"), card.unit}};
        // The icon is written only when the card has icon bytes, as base64 text.
        if (!card.icon.isEmpty())
            json.insert(QStringLiteral("icon"), QString::fromLatin1(card.icon.toBase64()));
        cards.append(json);
    }
    lists.insert(kCardsKey, cards);
}

// Cards are read into a local vector and moved into `pageLists` only when nothing failed; a
// missing key leaves the cards as they were.
std::optional<QString> readCards(const QJsonObject& lists, CardWallLists& pageLists, const QString& path)
{
    screen::JsonFields fields(lists, path);
    if (!fields.has(kCardsKey))
        return std::nullopt;
    QJsonArray json;
    fields.objects(kCardsKey, json);
    std::vector<WalletCard> cards;
    for (qsizetype i = 0; i < json.size() && !fields.failed(); ++i) {
        screen::JsonFields card = fields.element(kCardsKey, json, i);
        WalletCard read;
        // The colour is read as a plain int with no range, then reinterpreted as uint32. This way
        // the negative numbers writeCards stores for colours with the top bit set come back as the
        // same ARGB bits.
        int colour = 0;
        card.text(QStringLiteral("name"), read.name);
        card.integer(QStringLiteral("colour"), colour);
        card.text(QStringLiteral("amount"), read.amount);
        card.text(QStringLiteral("unit"), read.unit);
        card.picture(QStringLiteral("icon"), read.icon);
        read.colour = static_cast<std::uint32_t>(colour);
        // Adopting the card's error ends the loop at the first bad element.
        fields.adopt(card.error());
        cards.push_back(read);
    }
    if (fields.failed())
        return fields.error();
    pageLists.cards = std::move(cards);
    return std::nullopt;
}

} // namespace

// Registers the card wall kind; write and read cast PageData to CardWallLists, which holds only
// for data this kind's make created.
const screen::PageDataKind kCardWallData{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<CardWallLists>()); },
    .write = [](const screen::PageData& data,
                QJsonObject& lists) { writeCards(static_cast<const CardWallLists&>(data), lists); },
    .read = [](const QJsonObject& lists, screen::PageData& data,
               const QString& path) { return readCards(lists, static_cast<CardWallLists&>(data), path); },
};

} // namespace kelvora::pages
