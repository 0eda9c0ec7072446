// Whole screens as kelvora-cli renders them, against the reference pictures under
// tests/data/reference: the WeChat sample on every device model, a group transcript with
// every kind of item, the red-packet detail and records samples, the card wall's and the
// wallets' samples, a payment and a red-packet page on the camera cut-out models, and chat
// cards with the values users type. Regenerate them on
// purpose with KELVORA_UPDATE_REFERENCES=1.
#include "support/test_support.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::test {
namespace {

// The seed and time the home page's thumbnails use too.
const QStringList kFixed{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--now"),
                         QStringLiteral("2017-08-09T09:41:00")};

class ReferencePictures : public testing::Test {
protected:
    // Renders with kelvora-cli; a null picture (and a test failure) when the command fails.
    QImage render(const QStringList& args)
    {
        const QString out = dir.filePath(QStringLiteral("screen.png"));
        QProcess process;
        process.start(QStringLiteral(KELVORA_CLI_PATH), QStringList{QStringLiteral("render")} + args +
                                                            kFixed + QStringList{QStringLiteral("-o"), out});
        const bool finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
        EXPECT_TRUE(finished && process.exitCode() == 0) << process.readAllStandardError().toStdString();
        return QImage(out);
    }

    // The group scene scrolled down by `scroll` pixels. (The scroll is written into the
    // scene: the range is known only once the transcript is laid out.)
    QString groupScene(int scroll)
    {
        QJsonObject scene =
            QJsonDocument::fromJson(readTestData(QStringLiteral("scenes/wechat_group_every_kind.json")))
                .object();
        QJsonObject controls = scene.value(QStringLiteral("controls")).toObject();
        controls.insert(QStringLiteral("Scroll"),
                        QJsonObject{{QStringLiteral("maximum"), 100000}, {QStringLiteral("value"), scroll}});
        scene.insert(QStringLiteral("controls"), controls);
        const QString path = dir.filePath(QStringLiteral("group.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(scene).toJson());
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(ReferencePictures, WeChatSampleOnEveryDevice)
{
    for (int device = 0; device < 6; ++device) {
        SCOPED_TRACE(device);
        const QImage screen = render({QStringLiteral("--page"), QStringLiteral("1"),
                                      QStringLiteral("--device"), QString::number(device)});
        EXPECT_TRUE(
            matchesReference(screen, QStringLiteral("wechat_sample_device%1").arg(device), kScreenTolerance));
    }
}

TEST_F(ReferencePictures, PaymentAndRedPacketOnTheCutOutModels)
{
    // The transfer details under the black status bar, the red-packet detail under the white
    // one with its list running into the home-indicator area.
    for (int device = 3; device < 6; ++device) {
        for (const char* page : {"3", "24"}) {
            SCOPED_TRACE(page);
            SCOPED_TRACE(device);
            const QImage screen = render({QStringLiteral("--page"), QString::fromLatin1(page),
                                          QStringLiteral("--device"), QString::number(device)});
            EXPECT_TRUE(matchesReference(screen, QStringLiteral("page%1_device%2").arg(page).arg(device),
                                         kScreenTolerance));
        }
    }
}

TEST_F(ReferencePictures, CardWallAndWalletSamples)
{
    for (const int page : {9, 23, 26}) {
        SCOPED_TRACE(page);
        const QImage screen = render({QStringLiteral("--page"), QString::number(page)});
        EXPECT_TRUE(
            matchesReference(screen, QStringLiteral("wallet_sample_page%1").arg(page), kScreenTolerance));
    }
}

TEST_F(ReferencePictures, WeChatGroupWithEveryKindOfItem)
{
    // The top shows notices, texts, voices and a picture; further down the transfers, the
    // receipt, the red packets and the opened-packet notice.
    const struct {
        int scroll;
        const char* name;
    } screens[] = {{0, "wechat_group_top"}, {1000, "wechat_group_end"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const QImage screen = render({QStringLiteral("--scene"), groupScene(s.scroll)});
        EXPECT_TRUE(matchesReference(screen, QString::fromLatin1(s.name), kScreenTolerance));
    }
}

TEST_F(ReferencePictures, ChatCardsWithTypedValues)
{
    // What users type on the chat pages: nine-digit amounts, long greetings, notes and names,
    // a six-digit voice length, a photo of another shape than its frame, the unread count at
    // its cap; and the QQ packet view's pop-up fitted to the short 640 × 960 layer.
    for (const char* name :
         {"qq_chat_typed_values", "qq_packet_view_typed_values", "alipay_chat_typed_values"}) {
        SCOPED_TRACE(name);
        const QImage screen =
            render({QStringLiteral("--scene"),
                    testDataPath(QStringLiteral("scenes/%1.json").arg(QString::fromLatin1(name)))});
        EXPECT_TRUE(matchesReference(screen, QString::fromLatin1(name), kScreenTolerance));
    }
}

TEST_F(ReferencePictures, RedPacketSamples)
{
    // The detail unscrolled and scrolled past its curve (straight header, texts gone), and the
    // records on the received tab with the bottom bar.
    const struct {
        const char* page;
        const char* scroll;
        const char* name;
    } screens[] = {{"24", "0", "red_packet_detail_top"},
                   {"24", "120", "red_packet_detail_scrolled"},
                   {"25", "0", "red_packet_records"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        const QImage screen = render({QStringLiteral("--page"), QString::fromLatin1(s.page),
                                      QStringLiteral("--scroll"), QString::fromLatin1(s.scroll)});
        EXPECT_TRUE(matchesReference(screen, QString::fromLatin1(s.name), kScreenTolerance));
    }
}

} // namespace
} // namespace kelvora::test
