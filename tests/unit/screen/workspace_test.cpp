// The workspace's layers for each device model and page type, and loading it from the data
// directory.
#include "screen/compose.h"
#include "screen/workspace.h"
#include "support/test_support.h"
#include "unit/screen/workspace_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

using fixture::makeWorkspace;

// Page type, index in the device combo, and the expected design sizes of the bars, page and input
// layers.
struct LayerCase {
    int pageType;
    int device;
    QSize bars, page, input;
};

class LayerSizesTest : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerSizesTest, DeviceChoiceSizesAndCreatesTheLayers)
{
    const LayerCase& c = GetParam();
    auto ws = makeWorkspace();
    ws->pageType = c.pageType;
    // applyDeviceModel reads the model from the combo's selection, so the index must be set first.
    ws->form.setSelectedIndex(kDeviceComboName, c.device);
    applyDeviceModel(*ws);

    EXPECT_EQ(ws->layerSizes, (LayerSizes{c.bars, c.page, c.input}));
    // The images at the model's scale: design pixels on the old models.
    const LayerSizes pixels = layerPixelSizes(ws->layerSizes, deviceScale(ws->device));
    // A bars layer of height 0 is never created, which leaves it null.
    EXPECT_EQ(ws->layers.bars.size(), c.bars.height() ? pixels.bars : QSize());
    EXPECT_EQ(ws->layers.page.size(), pixels.page);
    EXPECT_EQ(ws->layers.page.devicePixelRatio(), deviceScale(ws->device));
    // A layer of height 0 does not exist.
    EXPECT_EQ(ws->layers.input.isNull(), c.input.height() == 0);
    if (!ws->layers.input.isNull()) {
        EXPECT_EQ(ws->layers.input.size(), pixels.input);
    }
    // Stacked, the layers are the screenshot.
    EXPECT_EQ(pixels.bars.height() + pixels.page.height() + pixels.input.height(),
              outputSize(ws->device).height());
}

// On the cut-out models the bars grow by the taller status bar: 128 + (94 − 40) = 182, 128 + (108
// − 40) = 196, 45 + 68 = 113. The input bars grow by 68, as in 100 → 168 and 155 → 223. Where the
// input height is 0, the 68 px stay with the page: 196 + 1668 = 1864.
INSTANTIATE_TEST_SUITE_P(Pipeline, LayerSizesTest,
                         testing::Values(LayerCase{1, 2, {750, 128}, {750, 1106}, {750, 100}},
                                         LayerCase{16, 0, {640, 128}, {640, 677}, {640, 155}},
                                         LayerCase{21, 1, {640, 128}, {640, 853}, {640, 155}},
                                         LayerCase{17, 0, {640, 128}, {640, 732}, {640, 100}},
                                         LayerCase{22, 1, {640, 45}, {640, 1091}, {640, 0}},
                                         LayerCase{5, 2, {750, 128}, {750, 1206}, {750, 0}},
                                         // The cut-out models: the taller status bar above the
                                         // title bar, the input bar over the 68-px safe area.
                                         LayerCase{1, 3, {780, 182}, {780, 1338}, {780, 168}},
                                         LayerCase{16, 4, {786, 196}, {786, 1285}, {786, 223}},
                                         LayerCase{22, 5, {860, 113}, {860, 1751}, {860, 0}},
                                         LayerCase{5, 5, {860, 196}, {860, 1668}, {860, 0}}));

// The old models draw at scale 1, so design equals output; the cut-out models output 1.5 × design.
TEST(DeviceModels, SizesAndScales)
{
    struct Case {
        DeviceModel model;
        QSize design, output;
        int statusBar, safeArea;
    } cases[] = {
        {DeviceModel::IPhone4, {640, 960}, {640, 960}, 40, 0},
        {DeviceModel::IPhone5, {640, 1136}, {640, 1136}, 40, 0},
        {DeviceModel::IPhone6, {750, 1334}, {750, 1334}, 40, 0},
        {DeviceModel::Notch61, {780, 1688}, {1170, 2532}, 94, 68},
        {DeviceModel::Island61, {786, 1704}, {1179, 2556}, 108, 68},
        {DeviceModel::Island67, {860, 1864}, {1290, 2796}, 108, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        EXPECT_EQ(designSize(c.model), c.design);
        EXPECT_EQ(outputSize(c.model), c.output);
        EXPECT_EQ(statusBarHeight(c.model), c.statusBar);
        EXPECT_EQ(bottomSafeArea(c.model), c.safeArea);
    }
    EXPECT_EQ(deviceModelNames().size(), kDeviceModelCount);
    // Odd heights at 1.5: the layers' edges round to whole pixels and nothing is lost.
    const LayerSizes odd = layerPixelSizes({{780, 99}, {780, 1366}, {780, 223}}, 1.5);
    EXPECT_EQ(odd, (LayerSizes{{1170, 149}, {1170, 2049}, {1170, 334}}));
}

TEST(DeviceChoice, NoSelectionKeepsTheScreenSizeAndGivesTheBarsNoHeight)
{
    auto ws = makeWorkspace();
    ws->pageType = 1;
    ws->form.setSelectedIndex(kDeviceComboName, 0);
    applyDeviceModel(*ws);

    // Index −1 and kDeviceModelCount both fall outside the models. The earlier IPhone4 stays, the
    // bars layer is null, and the page keeps 960 − 100 rows.
    for (int index : {-1, kDeviceModelCount}) {
        ws->form.setSelectedIndex(kDeviceComboName, index);
        applyDeviceModel(*ws);
        EXPECT_EQ(ws->device, DeviceModel::IPhone4);
        EXPECT_TRUE(ws->layers.bars.isNull());
        EXPECT_EQ(ws->layerSizes.page, QSize(640, 960 - 100));
    }
}

// With no model ever chosen, no layer is made at all.
TEST(DeviceChoice, NoSelectionBeforeAnyChoiceMakesNoLayers)
{
    auto ws = makeWorkspace();
    ws->pageType = 1;
    applyDeviceModel(*ws);
    EXPECT_TRUE(ws->layers.bars.isNull());
    EXPECT_TRUE(ws->layers.page.isNull());
    EXPECT_TRUE(ws->layers.input.isNull());
}

TEST(DeviceChoice, ResetsTheScrollPosition)
{
    auto ws = makeWorkspace();
    ws->pageType = 5;
    ws->form.setRange(kScrollBarName, 0, 300);
    ws->form.setValue(kScrollBarName, 120);
    ws->form.setSelectedIndex(kDeviceComboName, 2);
    // Choosing a model sets the scroll position back to 0, even though 120 was within range.
    applyDeviceModel(*ws);
    EXPECT_EQ(ws->form.value(kScrollBarName), 0);
}

class CreateWorkspace : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // createWorkspace needs a fonts directory, so the build's fonts are linked into the
        // temporary data directory.
        ASSERT_TRUE(QFile::link(test::buildShareDir() + QStringLiteral("/fonts"),
                                dir.filePath(QStringLiteral("fonts"))));
    }
    void writeArchive(const QByteArray& bytes)
    {
        // The workspace reads its archive as page.rdb in the data directory.
        QFile file(dir.filePath(QStringLiteral("page.rdb")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    WorkspaceSetup setup() const
    {
        return {dir.path(), std::make_unique<core::FixedClock>(fixture::fixedNow()), 1};
    }

    QTemporaryDir dir;
};

TEST_F(CreateWorkspace, LoadsTheArchiveAndItsPictures)
{
    writeArchive(
        fixture::archiveOf({{QStringLiteral("Header\\5_2.PNG"), fixture::solidPng({4, 3}, Qt::blue)}}));
    auto ws = createWorkspace(setup());
    ASSERT_TRUE(ws);
    // Pictures are looked up by their archive entry name, backslash included.
    EXPECT_EQ(ws->pictures().picture(QStringLiteral("Header\\5_2.PNG")).size(), QSize(4, 3));
}

// A page archive that cannot be used whole is refused with a line naming it, never drawn
// from as if it were fine.
TEST_F(CreateWorkspace, RefusesAMissingDamagedOrEmptyArchive)
{
    // A valid two-entry archive; cutting off its last 10 bytes gives the damaged case.
    const QByteArray whole =
        fixture::archiveOf({{QStringLiteral("a.png"), fixture::solidPng({4, 3}, Qt::blue)},
                            {QStringLiteral("b.png"), fixture::solidPng({4, 3}, Qt::green)}});
    const struct {
        const char* name;
        std::optional<QByteArray> bytes; // none: no page.rdb
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "does not exist"},
        {"no_archive", QByteArray("not an archive at all, but long enough to hold a header"),
         "is not a resource archive"},
        {"truncated", whole.left(whole.size() - 10), "is damaged"},
        {"empty", fixture::archiveOf({}), "holds no entry"},
    };
    for (const auto& c : cases) {
        // Removing page.rdb first means each case starts from nothing, and the missing case leaves
        // no file at all.
        QFile::remove(dir.filePath(QStringLiteral("page.rdb")));
        if (c.bytes)
            writeArchive(*c.bytes);
        QString error;
        EXPECT_FALSE(createWorkspace(setup(), &error)) << c.name;
        // The error must name page.rdb and say what is wrong with it.
        EXPECT_TRUE(error.contains(QStringLiteral("page.rdb")) && error.contains(QLatin1String(c.says)))
            << c.name << ": " << error.toStdString();
    }
}

TEST_F(CreateWorkspace, RefusesADirectoryWithoutFonts)
{
    QTemporaryDir empty;
    QString error;
    // An empty directory has no fonts, so creation fails and gives a message.
    EXPECT_FALSE(createWorkspace({empty.path(), std::make_unique<core::SystemClock>(), 1}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace kelvora::screen
