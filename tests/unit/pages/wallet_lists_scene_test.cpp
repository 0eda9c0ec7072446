// The card wall's and the wallets' lists in scene files: written and read back whole, bad
// fields refused by name, missing keys keeping what is there.
#include "pages/payment/card_wall/card_wall_lists.h"
#include "pages/payment/wallets/wallets_lists.h"
#include "support/pictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wallet_lists_scene_test {
namespace {

// Serialising to JSON text and parsing it back keeps only what JSON text can hold, as a scene file
// would.
QJsonObject throughText(const QJsonObject& json)
{
    return QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
}

TEST(WalletScenes, ListsComeBackAsTheyWereWritten)
{
    CardWallLists wall;
    // The second card has no icon bytes and an empty last field, so empty values must come back as
    // they went in.
    wall.cards = {{kelvora::test::pngOf(kelvora::test::solid(4, 4, qRgb(1, 2, 3))), QStringLiteral("Q币"),
                   0xFE4DC1F0u, QStringLiteral("12"), QStringLiteral("Q币")},
                  {{}, QStringLiteral("招商银行-储蓄卡"), 0x00000000u, QStringLiteral("尾数1234"), {}}};
    WalletLists wallets;
    wallets.wallet23 = {{{}, QStringLiteral("招商银行"), QStringLiteral("储蓄卡"), QStringLiteral("3567")}};
    wallets.wallet26 = {{kelvora::test::pngOf(kelvora::test::solid(2, 2, qRgb(9, 9, 9))), QStringLiteral("b"),
                         QStringLiteral("信用卡"), QStringLiteral("1")}};
    QJsonObject json;
    // Both kinds write into one object, each under its own keys. Each read below then takes only
    // its own keys from the shared object.
    kCardWallData.write(wall, json);
    kWalletData.write(wallets, json);
    const QJsonObject read = throughText(json);

    auto wallBack = kCardWallData.make();
    auto walletsBack = kWalletData.make();
    EXPECT_EQ(kCardWallData.read(read, *wallBack, QStringLiteral("lists")), std::nullopt);
    EXPECT_EQ(kWalletData.read(read, *walletsBack, QStringLiteral("lists")), std::nullopt);
    EXPECT_TRUE(wallBack->equals(wall));
    EXPECT_TRUE(walletsBack->equals(wallets));

    // An object with none of the keys is not an error.
    EXPECT_EQ(kWalletData.read(QJsonObject(), *walletsBack, QStringLiteral("lists")), std::nullopt);
    EXPECT_TRUE(walletsBack->equals(wallets)) << "missing keys keep the lists";
}

TEST(WalletScenes, BadFieldsAreNamedAndNothingIsRead)
{
    struct Case {
        const char16_t* key;
        QJsonValue lists;
        const char16_t* error;
    };
    // The colour is given as text where the card wall expects a number.
    const QJsonArray badColour{QJsonObject{{QStringLiteral("colour"), QStringLiteral("red")}}};
    // The fault is in the tail of the second entry, so the error must name index 1, not 0.
    const QJsonArray badTail{QJsonObject{}, QJsonObject{{QStringLiteral("tail"), 3567}}};
    // The icon is text that the reader must refuse as an icon.
    const QJsonArray badIcon{QJsonObject{{QStringLiteral("icon"), QStringLiteral("bm90IGEgcGljdHVyZQ==")}}};
    const Case cases[] = {
        {u"cardWall", badColour, u"lists.cardWall[0].colour"},
        {u"cardWall", QStringLiteral("x"), u"lists.cardWall"},
        {u"wallet23Cards", badTail, u"lists.wallet23Cards[1].tail"},
        {u"wallet26Cards", badIcon, u"lists.wallet26Cards[0].icon"},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromUtf16(c.key);
        SCOPED_TRACE(key.toStdString());
        const QJsonObject json{{key, c.lists}};
        // The key picks which kind reads the object. Each case's object holds only that one key.
        const screen::PageDataKind& kind = key == QStringLiteral("cardWall") ? kCardWallData : kWalletData;
        auto data = kind.make();
        const auto error = kind.read(json, *data, QStringLiteral("lists"));
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->startsWith(QString::fromUtf16(c.error))) << error->toStdString();
        // After a failed read, the data still equals a fresh make(), so no entry before the faulty
        // one was kept.
        EXPECT_TRUE(data->equals(*kind.make()));
    }
}

} // namespace
} // namespace kelvora::pages::wallet_lists_scene_test
