// Fills meant to cover a layer reach its edges: with the built pieces, no page shows the
// layer's own white as a light seam along the first or last column or the last row of its
// bars, page or input-bar layer.
#include "core/prompter.h"
#include "screen/compose.h"
#include "support/page_world.h"

#include <QColor>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::layer_edges_test {
namespace {

// A seam is the layer's own white left at the edge beside something darker; a line the page
// draws there on purpose (a light separator) has a colour of its own.
constexpr int kSeamStep = 8;

bool isSeam(QRgb edge, QRgb inside)
{
    return (edge & 0xFFFFFF) == 0xFFFFFF && qRed(inside) + kSeamStep < 255 &&
           qGreen(inside) + kSeamStep < 255 && qBlue(inside) + kSeamStep < 255;
}

enum class Edge { FirstColumn, LastColumn, LastRow };

// How many pixels along `edge` are the layer's white beside a darker one inside.
int seamPixels(const QImage& layer, Edge edge)
{
    const QImage image = layer.convertToFormat(QImage::Format_ARGB32);
    const bool row = edge == Edge::LastRow;
    const int length = row ? image.width() : image.height();
    int seam = 0;
    for (int i = 0; i < length; ++i) {
        QPoint at(image.width() - 1, i);
        QPoint inside(image.width() - 2, i);
        if (edge == Edge::FirstColumn) {
            at = {0, i};
            inside = {1, i};
        } else if (row) {
            at = {i, image.height() - 1};
            inside = {i, image.height() - 2};
        }
        if (isSeam(image.pixel(at), image.pixel(inside)))
            ++seam;
    }
    return seam;
}

TEST(LayerEdges, FillsReachTheLastColumnAndRowOfEveryLayer)
{
    QString error;
    const auto archive = kelvora::test::RecordingArchive::overBuiltArchive(error);
    ASSERT_TRUE(archive) << error.toStdString();
    // The chat pages' backgrounds and input bars, the darkened bars and input bar of the packet
    // view, the call screen's shaded status bar, the wallets' blue title bar, the packet
    // detail's red band.
    struct Case {
        int pageType;
        bool listRunsOffTheBottom; // the page layer's last row cuts through list rows
    };
    const Case cases[] = {{1, false},  {16, false}, {17, false}, {21, false},
                          {22, false}, {23, false}, {24, true},  {26, false}};
    for (const Case& c : cases) {
        const int pageType = c.pageType;
        for (int device : {0, 2, 4}) {
            auto workspace = kelvora::test::pageWorkspace();
            workspace->sharePageArchive(archive->archive());
            core::ScriptedPrompter prompter;
            kelvora::test::choosePage(*workspace, pageType, device, prompter);
            screen::compose(*workspace, screen::ComposeMode::All);
            const struct {
                const char* name;
                const QImage& image;
            } layers[] = {{"bars", workspace->layers.bars},
                          {"page", workspace->layers.page},
                          {"input", workspace->layers.input}};
            for (const auto& layer : layers) {
                if (layer.image.width() < 2 || layer.image.height() < 2)
                    continue;
                SCOPED_TRACE(testing::Message() << "page " << pageType << ", device " << device << ", "
                                                << layer.name << " layer");
                EXPECT_EQ(seamPixels(layer.image, Edge::FirstColumn), 0) << "a light first column";
                EXPECT_EQ(seamPixels(layer.image, Edge::LastColumn), 0) << "a light last column";
                if (!(c.listRunsOffTheBottom && &layer.image == &workspace->layers.page))
                    EXPECT_EQ(seamPixels(layer.image, Edge::LastRow), 0) << "a light last row";
            }
        }
    }
}

} // namespace
} // namespace kelvora::pages::layer_edges_test
