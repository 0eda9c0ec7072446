// Nudges of the world transform by the keyed table.
#include "draw/graphics.h"
#include "draw/nudge.h"

#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

// Each case pairs a key and an optional value with the expected nudge, whose flag is true for the
// x axis and false for y; a key with no table entry gives no nudge at all. Key 4 gives 128 for 120
// and 8 with no value, so a missing value counts as 0.
TEST(CanvasNudge, TableSteps)
{
    struct Case {
        int key;
        std::optional<int> value;
        std::optional<Nudge> expected;
    };
    const Case cases[] = {
        {1, std::nullopt, Nudge{true, 5}},
        {2, std::nullopt, Nudge{true, 14}},
        {4, 120, Nudge{true, 128}},
        {5, 33, Nudge{true, 38}},
        {6, 40, Nudge{true, 30}},
        {6, 750, Nudge{true, 740}},
        {6, -20, Nudge{true, -30}},
        {7, std::nullopt, Nudge{true, -5}},
        {4, std::nullopt, Nudge{true, 8}}, // "$1" left unreplaced reads as 0
        {20, std::nullopt, Nudge{false, 62}},
        {21, std::nullopt, Nudge{false, 0}},
        {22, std::nullopt, Nudge{false, -25}},
        {27, 99, Nudge{false, 55}},
        {0, std::nullopt, std::nullopt}, // not the tail of "20="
        {8, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nudgeFor(c.key, c.value), c.expected) << "key " << c.key;
}

TEST(CanvasNudge, EvaluatorReadsDecimalsAndTruncates)
{
    // 2.5 + 1.9 = 4.4 truncates to 4, and −7.9 truncates toward zero to −7, not −8.
    EXPECT_EQ(nudgeFor(1, std::nullopt, "1=x=2.5+1.9"), (Nudge{true, 4}));
    EXPECT_EQ(nudgeFor(1, std::nullopt, "1=y=-7.9"), (Nudge{false, -7}));
    EXPECT_EQ(nudgeFor(3, std::nullopt, "3=\n3=x=4"), (Nudge{true, 4})); // "3=" alone is no entry
    // An axis named with no expression after it yields an offset of 0.
    EXPECT_EQ(nudgeFor(3, std::nullopt, "3=x"), (Nudge{true, 0}));
}

TEST(CanvasNudge, TranslatesTheWorldTransformPrepended)
{
    QImage layer(10, 10, QImage::Format_ARGB32_Premultiplied);
    Graphics graphics(layer);
    // The scale comes first, so nudging 30 then maps the origin to 60: the translation applies
    // inside the scaled space.
    graphics.scale(2, 2);
    nudgeTransform(graphics, 6, 40); // 30 along x, in the scaled space
    EXPECT_EQ(graphics.transform().map(QPointF(0, 0)), QPointF(60, 0));
    nudgeTransform(graphics, 22); // up 25
    EXPECT_EQ(graphics.transform().map(QPointF(0, 0)), QPointF(60, -50));

    // Key 21 nudges by 0 and key 99 has no entry, so neither may change the transform.
    const QTransform before = graphics.transform();
    nudgeTransform(graphics, 21);
    nudgeTransform(graphics, 99);
    EXPECT_EQ(graphics.transform(), before);
}

} // namespace
} // namespace kelvora::draw
