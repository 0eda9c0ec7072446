// Suites over the page catalogue: every page, as the program offers it, asks only for pieces
// the built page archive holds, and every page's lists travel through scene files. A new page
// is covered by its module line in the page list.
#include "core/prompter.h"
#include "core/random.h"
#include "editor/sample_data.h"
#include "screen/compose.h"
#include "screen/scene_file.h"
#include "support/page_world.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::page_catalogue_suites_test {
namespace {

using kelvora::test::PageName;
using screen::PageModule;

std::string joined(const std::vector<QString>& names)
{
    return QStringList(names.begin(), names.end()).join(QStringLiteral(", ")).toStdString();
}

// Status bars of every look the settings can give, one setting apart from the page's own at a
// time: each draws its own pieces.
std::vector<core::StatusBarSettings> statusBarLooks(const core::StatusBarSettings& base)
{
    std::vector<core::StatusBarSettings> looks;
    for (int style : {0, 1}) {
        core::StatusBarSettings look = base;
        look.style = style;
        for (bool flags : {false, true}) {
            look.loading = look.showPercent = look.bluetooth = look.alarm = flags;
            look.navigation = look.lock = look.doNotDisturb = flags;
            looks.push_back(look);
        }
        // iOS 10 fills 0..5 dots; iOS 11 has four signal pictures.
        for (int strength = 0; strength <= (style == 0 ? 5 : 3); ++strength) {
            look.signalStrength = strength;
            looks.push_back(look);
        }
        for (int mode = 0; mode <= 5; ++mode) {
            look.signalMode = mode;
            looks.push_back(look);
        }
        for (int charge = 0; charge <= 3; ++charge) {
            for (int level : {5, 50, 100}) {
                look.chargeMode = charge;
                look.batteryLevel = level;
                looks.push_back(look);
            }
        }
    }
    return looks;
}

class EveryPage : public testing::TestWithParam<const PageModule*> {};

TEST_P(EveryPage, AsksOnlyForPiecesTheBuiltArchiveHoldsAndExportsAtTheScreenSizeOnEveryDevice)
{
    const PageModule& module = *GetParam();
    // An archive of the page's own, so the pieces it asks for are not already decoded for
    // another page.
    QString error;
    const auto recording = kelvora::test::RecordingArchive::overBuiltArchive(error);
    ASSERT_TRUE(recording) << error.toStdString();
    const kelvora::test::RecordingArchive& archive = *recording;
    const size_t emoji = archive.asked().size();
    for (int device = 0; device < screen::kDeviceModelCount; ++device) {
        SCOPED_TRACE(device);
        auto workspace = kelvora::test::pageWorkspace();
        workspace->sharePageArchive(archive.archive());
        core::ScriptedPrompter prompter;
        kelvora::test::choosePage(*workspace, module.pageType, device, prompter);
        ASSERT_EQ(workspace->pageType, module.pageType);
        ASSERT_EQ(workspace->device, static_cast<screen::DeviceModel>(device));
        // The layers stack to the screenshot's exact size, each as wide as the screen.
        const screen::Layers& layers = workspace->layers;
        const QSize screenshot = screen::outputSize(workspace->device);
        int stacked = 0;
        for (const QImage* layer : {&layers.bars, &layers.page, &layers.input}) {
            if (layer->isNull())
                continue;
            EXPECT_EQ(layer->width(), screenshot.width());
            stacked += layer->height();
        }
        EXPECT_EQ(stacked, screenshot.height());
        if (device == 2 || device == 4) {
            for (const core::StatusBarSettings& look : statusBarLooks(workspace->statusBar)) {
                workspace->statusBar = look;
                screen::compose(*workspace, screen::ComposeMode::Bars);
            }
        }
    }
    EXPECT_GT(archive.asked().size(), emoji) << "the page drew no piece at all";
    EXPECT_TRUE(archive.missing().empty())
        << "page " << module.pageType << " asks for " << joined(archive.missing());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPage, testing::ValuesIn(kelvora::test::cataloguePages()),
                         PageName());

TEST(BuiltPageArchive, ARecordingNamesWhatItLacks)
{
    QString error;
    auto archive = kelvora::test::RecordingArchive::overBuiltArchive(error);
    ASSERT_TRUE(archive) << error.toStdString();
    EXPECT_TRUE(archive->missing().empty());
    const QString lacking = QStringLiteral("1\\no such piece.png");
    EXPECT_TRUE(archive->archive()->pictures.picture(lacking).isNull());
    EXPECT_EQ(archive->missing(), std::vector<QString>{lacking});
}

TEST(BuiltPageArchive, HoldsTheEmojiSetsAndEveryAvatarTheRandomPickChooses)
{
    QString error;
    auto archive = kelvora::test::RecordingArchive::overBuiltArchive(error);
    ASSERT_TRUE(archive) << error.toStdString();
    EXPECT_FALSE(archive->asked().empty()) << "the emoji sets were not looked up";
    core::Random random(11);
    for (int draw = 0; draw < 2000; ++draw)
        editor::randomAvatar(archive->archive()->archive, random);
    for (int n = 1; n <= 99; ++n)
        EXPECT_EQ(archive->asked().count(editor::avatarPath(n)), 1u) << "avatar " << n << " never chosen";
    EXPECT_TRUE(archive->missing().empty()) << joined(archive->missing());
}

// Pieces drawn only in editor states no page's set-up reaches (a group chat, a card's other
// icons, a receipt's arrival mark, the higher membership badges): the recording above never
// sees them asked for.
TEST(BuiltPageArchive, HoldsThePiecesOfStatesTheSetUpsDoNotReach)
{
    QString error;
    auto archive = kelvora::test::RecordingArchive::overBuiltArchive(error);
    ASSERT_TRUE(archive) << error.toStdString();
    for (const char16_t* name : {u"1\\qunliao.png", u"23\\xinhao.png", u"3_4_18\\18_到账成功.png",
                                 u"9\\icon_3.png", u"9\\icon_4.png", u"zfb\\支付宝_到账.png",
                                 u"支付宝会员\\2.png", u"支付宝会员\\3.png", u"支付宝会员\\4.png"}) {
        EXPECT_FALSE(archive->archive()->pictures.picture(QString::fromUtf16(name)).isNull())
            << QString::fromUtf16(name).toStdString();
    }
    EXPECT_TRUE(archive->missing().empty()) << joined(archive->missing());
}

// A value of another JSON type than `value`: what no reader of that field takes.
QJsonValue otherType(const QJsonValue& value)
{
    if (value.isObject() || value.isArray())
        return QJsonValue(7);
    if (value.isString())
        return QJsonValue(QJsonObject{{QStringLiteral("x"), 1}});
    return QJsonValue(QStringLiteral("x"));
}

// Whether the value is a picture as the lists carry one: base64 text of PNG, JPEG or BMP bytes.
bool isPicture(const QJsonValue& value)
{
    const auto bytes =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return value.isString() && bytes && !bytes.decoded.isEmpty() && !QImage::fromData(bytes.decoded).isNull();
}

class EveryListPage : public testing::TestWithParam<const PageModule*> {
protected:
    // The page's lists as its set-up fills them, in a scene.
    screen::Scene sampleScene()
    {
        auto workspace =
            kelvora::test::pageWorkspace(kelvora::test::archiveOf(kelvora::test::solidAvatars()));
        core::ScriptedPrompter prompter;
        kelvora::test::choosePage(*workspace, GetParam()->pageType, 2, prompter);
        return screen::captureScene(*workspace);
    }
};

TEST_P(EveryListPage, ListsComeBackThroughAScene)
{
    const screen::PageDataKind& kind = *GetParam()->data;
    const screen::Scene scene = sampleScene();
    const screen::PageData* lists = scene.lists.find(kind);
    ASSERT_NE(lists, nullptr);
    const screen::SceneParse parsed =
        screen::parseScene(screen::sceneToJson(scene), kelvora::test::programPages());
    ASSERT_TRUE(parsed.scene) << parsed.error.toStdString();
    const screen::PageData* back = parsed.scene->lists.find(kind);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(*lists));
}

TEST_P(EveryListPage, AFieldOfTheWrongTypeIsNamedAndNothingIsRead)
{
    const screen::PageDataKind& kind = *GetParam()->data;
    const screen::Scene scene = sampleScene();
    const screen::PageData* lists = scene.lists.find(kind);
    ASSERT_NE(lists, nullptr);
    QJsonObject written;
    kind.write(*lists, written);
    ASSERT_FALSE(written.isEmpty());
    const QJsonObject whole = QJsonDocument::fromJson(screen::sceneToJson(scene)).object();

    // The scene with lists.<key> replaced by `value`: refused, naming `field`.
    const auto refused = [&](const QString& key, const QJsonValue& value, const QString& field) {
        SCOPED_TRACE(field.toStdString());
        QJsonObject broken = written;
        broken.insert(key, value);
        QJsonObject document = whole;
        QJsonObject sceneLists = document.value(QStringLiteral("lists")).toObject();
        sceneLists.insert(key, value);
        document.insert(QStringLiteral("lists"), sceneLists);
        const screen::SceneParse parsed =
            screen::parseScene(QJsonDocument(document).toJson(), kelvora::test::programPages());
        EXPECT_FALSE(parsed.scene);
        EXPECT_TRUE(parsed.error.startsWith(field + QLatin1Char(':'))) << parsed.error.toStdString();

        auto kept = lists->clone();
        const auto error = kind.read(broken, *kept, QStringLiteral("lists"));
        EXPECT_TRUE(error && error->startsWith(field + QLatin1Char(':')));
        EXPECT_TRUE(kept->equals(*lists)) << "nothing is read";
    };
    // Every list key; every field of the first entry, where the set-up gives entries, and a
    // picture field also with text that is no base64 and with bytes that are no picture.
    for (auto it = written.begin(); it != written.end(); ++it) {
        const QString path = QStringLiteral("lists.") + it.key();
        refused(it.key(), otherType(it.value()), path);
        const QJsonArray entries = it.value().toArray();
        if (entries.isEmpty() || !entries.first().isObject())
            continue;
        const QJsonObject entry = entries.first().toObject();
        const auto withField = [&entries, &entry](const QString& key, const QJsonValue& value) {
            QJsonObject bad = entry;
            bad.insert(key, value);
            QJsonArray badEntries = entries;
            badEntries.replace(0, bad);
            return badEntries;
        };
        for (auto field = entry.begin(); field != entry.end(); ++field) {
            const QString fieldPath = path + QStringLiteral("[0].") + field.key();
            refused(it.key(), withField(field.key(), otherType(field.value())), fieldPath);
            if (isPicture(field.value())) {
                refused(it.key(), withField(field.key(), QStringLiteral("no*base64")), fieldPath);
                refused(it.key(),
                        withField(field.key(), QString::fromLatin1(QByteArray("not a picture").toBase64())),
                        fieldPath);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryListPage, testing::ValuesIn(kelvora::test::catalogueListPages()),
                         PageName());

} // namespace
} // namespace kelvora::pages::page_catalogue_suites_test
