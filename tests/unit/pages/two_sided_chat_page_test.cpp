// The QQ-style and Alipay-style pages over the program's installed data: set up when chosen and
// emptied when left, their transcripts in scene files, the refusals of their editors, and pixel
// probes of what the Parts single out (the red-packet view's amount, the two-colour notice,
// the clover style's gold text, the strip that stays on top while the transcript scrolls).
#include "core/clock.h"
#include "core/prompter.h"
#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_editor.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_lists.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "screen/workspace.h"
#include "support/pictures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::two_sided_chat_page_test {
namespace {

// Each test gets a fresh workspace from SetUp and drives it through the page-switching, editor and
// compose calls used by the pages, reading results back from the page data lists, the form's
// controls and the composed page layer.
class TwoSidedChatPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The workspace uses the installed page catalogue and data directory, a FixedClock at the
        // shared fixed test time, and seed 5. Anything the pages draw from the time or from random
        // numbers therefore comes out the same on every run, and the pixel counts below depend on
        // that.
        screen::WorkspaceSetup setup;
        setup.catalogue = pageCatalogue();
        setup.dataDirectory = resources::dataDirectory();
        setup.clock = std::make_unique<core::FixedClock>(kelvora::test::fixedNow());
        setup.seed = 5;
        QString error;
        workspace = screen::createWorkspace(std::move(setup), &error);
        // A fatal failure inside SetUp stops the test before its body runs, so no test touches a
        // null workspace; the message carries the error text createWorkspace reported.
        ASSERT_TRUE(workspace) << error.toStdString();
        // The "机型大小" setting is written before any page is chosen, so every page set up later in a
        // test reads it as "2".
        workspace->settings.write(QStringLiteral("配置"), QStringLiteral("机型大小"), QStringLiteral("2"));
    }
    // The fixture's single prompter is passed to every switch, so messages from switches and
    // editors collect in the same prompter.messages that later checks read.
    void choose(int pageType) { screen::switchPage(*workspace, pageType, prompter); }
    // The page layer after a compose with only `items` in the transcript.
    QImage pageWith(std::vector<ChatItem>& list, std::vector<ChatItem> items)
    {
        // `list` is a reference into the workspace's own page data, so assigning it replaces the
        // transcript the next compose draws.
        list = std::move(items);
        screen::compose(*workspace, screen::ComposeMode::All);
        // A copy is taken because the next compose overwrites layers.page. Two images from
        // pageWith, such as the clover and plain pair, can then be held and compared.
        return workspace->layers.page.copy();
    }
    // Pixels of `image` inside `area` within `tolerance` of `colour` on every channel.
    static int countNear(const QImage& image, QRgb colour, const QRect& area = {}, int tolerance = 24)
    {
        // A default-constructed QRect is null, so leaving `area` out counts over the whole image.
        const QRect box = area.isNull() ? image.rect() : area;
        int count = 0;
        // QRect's bottom() and right() are inclusive, hence the `<=`. QRect(142, 54, 399, 272)
        // visits x 142 to 540 and y 54 to 325, which is 399 × 272 pixels.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Each channel is compared on its own and alpha is ignored. With colour (255, 220,
                // 115) and tolerance 24, the pixel (240, 200, 100) counts, but (255, 190, 115)
                // does not because its green is 30 away.
                if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                    std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                    std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                    ++count;
            }
        }
        return count;
    }
    // Fields not set here, such as `picture`, keep ChatItem's defaults. An item made only this way
    // carries no picture bytes.
    static ChatItem item(int kind, int sender, const QString& text, const QString& extra = {}, int option = 0)
    {
        ChatItem made;
        made.kind = kind;
        made.sender = sender;
        made.text = text;
        made.extra = extra;
        made.option = option;
        return made;
    }

    std::unique_ptr<screen::Workspace> workspace;
    core::ScriptedPrompter prompter;
};

// Choosing a page fills its data list and the editor's list view from the page's own set-up, and
// leaving the page clears both. Each check below looks at the data side and the form side
// together.
TEST_F(TwoSidedChatPageTest, EachPageIsSetUpWhenChosenAndEmptiedWhenLeft)
{
    // Page 16 is the QQ-style page: the nine data items and the nine list-view rows must match in
    // count.
    choose(16);
    EXPECT_EQ(qqLists(*workspace).items.size(), 9u);
    EXPECT_EQ(workspace->form.items(qq::kItemList).size(), 9);
    EXPECT_FALSE(workspace->form.picture(qq::kOwnAvatar).isEmpty());
    EXPECT_EQ(workspace->form.items(qq::kTextStyle).size(), 5);
    EXPECT_EQ(qqLists(*workspace).items.at(2).extra, QStringLiteral("带黑框"));

    // Switching straight from 16 to 17 must clear QQ's data and list view before the Alipay-style
    // page loads its eight items. Both the first and the last item are checked by text.
    choose(17);
    EXPECT_TRUE(qqLists(*workspace).items.empty());
    EXPECT_TRUE(workspace->form.items(qq::kItemList).isEmpty());
    const auto& items = alipayLists(*workspace).items;
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items.at(0).text, QStringLiteral("早上 11:00"));
    EXPECT_EQ(items.at(6).text, QStringLiteral("66666.00"));
    EXPECT_EQ(items.at(7).text, QStringLiteral("钱已入袋，给对方回个话"));
    EXPECT_EQ(workspace->form.items(alipay::kItemList).size(), 8);

    // Page 1 is neither chat page, so leaving 17 for it clears the Alipay lists as well.
    choose(1);
    EXPECT_TRUE(alipayLists(*workspace).items.empty());
    EXPECT_TRUE(workspace->form.items(alipay::kItemList).isEmpty());
}

TEST_F(TwoSidedChatPageTest, TranscriptsComeBackFromSceneFilesAndBadFieldsAreNamed)
{
    // `kind` is compared by address against &kQqData to decide which concrete lists type `written`
    // is cast to.
    struct Case {
        const screen::PageDataKind* kind;
        QString key;
        std::vector<ChatItem> items;
    };
    // The picture item carries PNG bytes in `picture` as well as a path in `text`, so the round
    // trip has to keep the bytes and not just the path.
    ChatItem picture = item(kAlipayPicture, 2, QStringLiteral("/p.png"), kAlipayNoExtra);
    picture.picture = kelvora::test::pngOf(kelvora::test::solid(6, 4, qRgb(10, 200, 30)));
    // Each case has three items so that index 1 exists for the corruption loop below. The items
    // also use non-default extra and option values, so a round trip that dropped those fields
    // would fail equals.
    const Case cases[] = {
        {&kQqData,
         QStringLiteral("qqItems"),
         {item(kQqText, 1, QStringLiteral("hi</qq/3/>"), {}, 2),
          item(kQqVoice, 2, QStringLiteral("42"), QStringLiteral("变音"), 4),
          item(kQqTransfer, 2, QStringLiteral("520"), QStringLiteral("QQ转账"))}},
        {&kAlipayData,
         QStringLiteral("alipayChatItems"),
         {item(kAlipayTime, 1, QStringLiteral("中午 12:00"), kAlipayNoExtra), picture,
          item(kAlipayVoice, 2, QStringLiteral("5"), QStringLiteral("True"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        std::unique_ptr<screen::PageData> written = c.kind->make();
        // The reference points into `written`, so assigning `source` fills the data that `write`
        // serialises.
        auto& source = c.kind == &kQqData ? static_cast<QqLists&>(*written).items
                                          : static_cast<AlipayLists&>(*written).items;
        source = c.items;
        QJsonObject lists;
        c.kind->write(*written, lists);
        // Writing to JSON text and parsing it back means `read` sees only what survives as text,
        // as it would from a scene file.
        const QJsonObject json = QJsonDocument::fromJson(QJsonDocument(lists).toJson()).object();
        std::unique_ptr<screen::PageData> read = c.kind->make();
        // `read` returns std::nullopt on success. "lists" is the prefix it uses when it names a
        // field in an error.
        EXPECT_EQ(c.kind->read(json, *read, QStringLiteral("lists")), std::nullopt);
        EXPECT_TRUE(read->equals(*written));

        // A third participant, a kind past the table: refused by name, the lists left alone.
        for (const auto& [field, value] : {std::pair{QStringLiteral("sender"), QJsonValue(3)},
                                           std::pair{QStringLiteral("kind"), QJsonValue(10)},
                                           std::pair{QStringLiteral("text"), QJsonValue(5)}}) {
            // Only item 1 is changed, to a third sender, a kind of 10, or a number where text is
            // expected. The error must name that exact spot; for example, the first QQ case must
            // start "lists.qqItems[1].sender: ".
            QJsonObject bad = json;
            QJsonArray array = bad.value(c.key).toArray();
            QJsonObject second = array.at(1).toObject();
            second.insert(field, value);
            array.replace(1, second);
            bad.insert(c.key, array);
            // `kept` starts as a fresh make(). After the failed read it must still equal a fresh
            // make(), so the valid item 0 is not read either: a read that fails stores nothing.
            std::unique_ptr<screen::PageData> kept = c.kind->make();
            const auto error = c.kind->read(bad, *kept, QStringLiteral("lists"));
            ASSERT_TRUE(error.has_value());
            EXPECT_TRUE(error->startsWith(QStringLiteral("lists.%1[1].%2: ").arg(c.key, field)))
                << error->toStdString();
            EXPECT_TRUE(kept->equals(*c.kind->make()));
        }
    }
}

TEST_F(TwoSidedChatPageTest, EditorsRefuseWhatThePagesCannotShow)
{
    struct Case {
        int kind;
        QString text;
        bool refused;
    };
    // QQ text refuses a full-width space (U+3000) and the "〨" sign but keeps an ordinary space. A
    // voice length of 60 passes and 61 does not, and non-numeric transfer text is refused.
    for (const Case& c :
         {Case{kQqText, QStringLiteral("a\u3000b"), true}, Case{kQqText, QStringLiteral("〨"), true},
          Case{kQqText, QStringLiteral("a b"), false}, Case{kQqVoice, QStringLiteral("61"), true},
          Case{kQqVoice, QStringLiteral("60"), false}, Case{kQqTransfer, QStringLiteral("abc"), true}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(qqItemInputProblem(c.kind, c.text).has_value(), c.refused);
    }
    // Text that only ends in a full-width space is refused too, and the problem returned is the
    // exact message shown to the user.
    EXPECT_EQ(qqItemInputProblem(kQqText, QStringLiteral("x\u3000")),
              QStringLiteral("禁止使用特定符号，全角空格和〨符号！"));
    // Alipay voice lengths are checked on both sides of each bound: 0 and 61 are refused, while 1
    // and 60 pass.
    for (const Case& c :
         {Case{kAlipayVoice, QStringLiteral("0"), true}, Case{kAlipayVoice, QStringLiteral("1"), false},
          Case{kAlipayVoice, QStringLiteral("60"), false}, Case{kAlipayVoice, QStringLiteral("61"), true}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(alipayItemInputProblem(c.kind, c.text).has_value(), c.refused);
    }

    // A picture item whose file is no picture is refused on the Alipay page.
    choose(17);
    // Tab 7 is the tab whose picture box is read. The path points to no file, so no picture can be
    // loaded from it.
    workspace->form.setSelectedIndex(alipay::kTabs, 7);
    workspace->form.setText(alipay::kPictureBox, QStringLiteral("/no/such/file.png"));
    // The add reports failure through its return value, and the warning is the last message
    // raised. The eight items the page was set up with remain, so nothing was appended.
    EXPECT_FALSE(addAlipayItem(*workspace, prompter, 1));
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().text, QStringLiteral("Warning:无效图片!"));
    EXPECT_EQ(alipayLists(*workspace).items.size(), 8u);
}

TEST_F(TwoSidedChatPageTest, PacketViewWritesItsAmountWithTwoDecimals)
{
    choose(16);
    // The box only records the choice. switchQqPacketView reads it and moves the workspace to page
    // type 21, and unchecking it and calling again returns to 16.
    workspace->form.setChecked(qq::kPacketView, true);
    switchQqPacketView(*workspace);
    ASSERT_EQ(workspace->pageType, 21);
    // Each call sets the amount box and composes again, returning a copy so that the results can
    // be compared.
    const auto amount = [this](const QString& text) {
        workspace->form.setText(qq::kViewAmount, text);
        screen::compose(*workspace, screen::ComposeMode::All);
        return workspace->layers.page.copy();
    };
    const QImage written = amount(QStringLiteral("1314.00"));
    // "1314" draws exactly like "1314.00", so the amount is written with two decimals. "1315" must
    // draw differently, which shows the amount text is really on the image.
    EXPECT_EQ(amount(QStringLiteral("1314")), written);
    EXPECT_NE(amount(QStringLiteral("1315")), written);
    // The amount's gold (255, 220, 115) is on the pop-up.
    EXPECT_GT(countNear(written, qRgb(255, 220, 115), {}, 12), 500);
    workspace->form.setChecked(qq::kPacketView, false);
    switchQqPacketView(*workspace);
    EXPECT_EQ(workspace->pageType, 16);

    // Left from the packet view, the chat comes back as itself when chosen again.
    workspace->form.setChecked(qq::kPacketView, true);
    switchQqPacketView(*workspace);
    choose(17);
    choose(16);
    EXPECT_FALSE(workspace->form.checked(qq::kPacketView));
    EXPECT_EQ(workspace->pageType, 16);
}

TEST_F(TwoSidedChatPageTest, TwoColourNoticeIsWhiteThenBlueInOneBox)
{
    choose(17);
    auto& list = alipayLists(*workspace).items;
    const QImage page =
        pageWith(list, {item(kAlipayNotice, 1, QStringLiteral("钱已入袋，给对方回个话"), kAlipayNoExtra)});
    // The notice's band (y 30 and about one line down): white text first, blue text after it.
    const QRect band(0, 30, page.width(), 50);
    // The left and right areas each stop 40 pixels short of the middle, so text running across the
    // centre is not counted on either side.
    const QRect left(0, 30, page.width() / 2 - 40, 50);
    const QRect right(page.width() / 2 + 40, 30, page.width() / 2 - 40, 50);
    EXPECT_GT(countNear(page, qRgb(255, 255, 255), left, 10), 50);
    EXPECT_EQ(countNear(page, qRgb(33, 148, 231), left, 20), 0);
    EXPECT_GT(countNear(page, qRgb(33, 148, 231), right, 20), 50);
    // No blue appears from y 90 down, which keeps the blue text inside the notice's own band.
    EXPECT_EQ(countNear(page, qRgb(33, 148, 231), QRect(0, 90, page.width(), 200), 20), 0);

    // Any other notice is white only.
    const QImage plain =
        pageWith(list, {item(kAlipayNotice, 1, QStringLiteral("以上是打招呼的内容"), kAlipayNoExtra)});
    // The two-colour drawing applies only to the "钱已入袋，给对方回个话" text; with other notice text, the
    // same band has white text and no blue.
    EXPECT_EQ(countNear(plain, qRgb(33, 148, 231), band, 20), 0);
    EXPECT_GT(countNear(plain, qRgb(255, 255, 255), band, 10), 50);
}

TEST_F(TwoSidedChatPageTest, CloverStyleWritesGoldOnBothSidesAndTheStripStaysOnTop)
{
    choose(16);
    auto& list = qqLists(*workspace).items;
    const QRgb gold = qRgb(207, 161, 70);
    for (const int sender : {1, 2}) {
        // The fifth argument is the item's option: 2 draws the text in gold and 1 does not. The
        // gold must appear for sender 1 and for sender 2.
        const QImage clover = pageWith(list, {item(kQqText, sender, QStringLiteral("四叶草四叶草"), {}, 2)});
        const QImage plain = pageWith(list, {item(kQqText, sender, QStringLiteral("四叶草四叶草"), {}, 1)});
        // More than 100 near-gold pixels for option 2, against fewer than 20 for option 1, at
        // tolerance 16.
        EXPECT_GT(countNear(clover, gold, {}, 16), 100) << "sender " << sender;
        EXPECT_LT(countNear(plain, gold, {}, 16), 20) << "sender " << sender;
    }

    // Scrolled, the strip still covers the top 88 pixels.
    std::vector<ChatItem> many(30, item(kQqPoke, 1, QStringLiteral("抖动")));
    workspace->form.setChecked(qq::kStranger, true);
    // Thirty poke items make the transcript long enough to scroll by 500.
    list = many;
    screen::compose(*workspace, screen::ComposeMode::All);
    workspace->form.setValue(QStringLiteral("Scroll"), 500);
    // After the full compose, only the page layer is composed again, with the scroll value of 500
    // read from the form's "Scroll" control.
    screen::compose(*workspace, screen::ComposeMode::Page);
    // No copy is needed here: the image is only read before any further compose.
    const QImage scrolled = workspace->layers.page;
    // Pixels at y 5 and y 80 both lie in the strip and must be equal even after the scroll. The
    // colour is then pinned to red ≈ 205 and blue ≈ 254 within 2, while green is not checked.
    EXPECT_EQ(scrolled.pixel(5, 5), scrolled.pixel(5, 80));
    EXPECT_LE(std::abs(qRed(scrolled.pixel(5, 5)) - 205), 2);
    EXPECT_LE(std::abs(qBlue(scrolled.pixel(5, 5)) - 254), 2);
}

TEST_F(TwoSidedChatPageTest, QqPictureItemDrawsTheBytesItCarriesNeverThePathItNames)
{
    choose(16);
    auto& list = qqLists(*workspace).items;
    const QRgb green = qRgb(20, 200, 60);
    // The folder and the PNG in it are removed when `folder` goes out of scope at the end of the
    // test.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A 300×200 solid green picture: its 3:2 shape matches the 420×280 frame it is drawn into
    // below.
    file.write(kelvora::test::pngOf(kelvora::test::solid(300, 200, green)));
    file.close();

    // As a scene may give it: a path and no bytes. Nothing is read from the path.
    const QImage named = pageWith(list, {item(kQqPicture, 2, path)});
    // With tolerance 6, no pixel near this green appears anywhere, so the path alone is never
    // loaded.
    EXPECT_EQ(countNear(named, green, {}, 6), 0);

    // Added in the editor, the item keeps the file's bytes and draws them in its frame.
    list.clear();
    // Tab 7 is the picture tab. addQqItem reads the file named in the picture box, and the item it
    // appends, for sender 2, keeps those bytes.
    workspace->form.setSelectedIndex(qq::kTabs, 7);
    workspace->form.setText(qq::kPictureBox, path);
    ASSERT_TRUE(addQqItem(*workspace, prompter, 2));
    screen::compose(*workspace, screen::ComposeMode::All);
    const QImage drawn = workspace->layers.page;
    // 280 high at y 50, 420 wide from x 125 + 4 + 13; the corners are cut round.
    EXPECT_GT(countNear(drawn, green, QRect(142, 54, 399, 272), 6), 399 * 272 * 9 / 10);
    // Nothing green lies left of x 140, so the picture does not spill out of its frame toward the
    // left edge.
    EXPECT_EQ(countNear(drawn, green, QRect(0, 0, 140, drawn.height()), 6), 0);
}

} // namespace
} // namespace kelvora::pages::two_sided_chat_page_test
