// Every page, at every device model, with the values users type (the stress corpus): no text
// is cut by its own box, runs off the side of the screen or lies on another text. Pages whose
// faults are not mended yet are listed with the reason; a listed case that draws clean fails
// too, so the list only shrinks.
#include "core/prompter.h"
#include "draw/text_recording.h"
#include "screen/compose.h"
#include "screen/device.h"
#include "screen/scene_file.h"
#include "support/image_compare.h"
#include "support/layout_check.h"
#include "support/page_world.h"
#include "support/stress_scenes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::layout_stress_test {
namespace {

using kelvora::test::Stress;

struct Case {
    const screen::PageModule* page = nullptr;
    int device = 0;
    Stress stress = Stress::Sample;
};

// Faults seen and not mended yet: page, stress, device (-1: every device), why.
struct KnownFault {
    int pageType;
    Stress stress;
    int device;
    const char* reason;
};
const KnownFault kKnownFaults[] = {
    {3, Stress::Long, -1, "the amount's 65-px box cuts the comma's tail"},
    {3, Stress::Mixed, -1, "the amount's 65-px box cuts the comma's tail"},
    {3, Stress::Sample, -1, "the amount's 65-px box cuts the comma's tail"},
    {4, Stress::Long, -1, "the amount's 65-px box cuts the comma's tail"},
    {4, Stress::Mixed, -1, "the amount's 65-px box cuts the comma's tail"},
    {4, Stress::Sample, -1, "the amount's 65-px box cuts the comma's tail"},
    {7, Stress::Empty, -1, "the progress labels' 30-px boxes cut the glyphs' bottoms"},
    {7, Stress::Long, -1, "the progress labels' 30-px boxes cut the glyphs' bottoms"},
    {7, Stress::Mixed, -1, "the progress labels' 30-px boxes cut the glyphs' bottoms"},
    {7, Stress::Sample, -1, "the progress labels' 30-px boxes cut the glyphs' bottoms"},
    {9, Stress::Long, -1, "long card names run under the amount and off the card"},
    {9, Stress::Mixed, -1, "the card name runs under the amount"},
    {11, Stress::Long, -1, "a wrapped detail value runs into the amount"},
    {18, Stress::Long, -1, "the amount's box cuts the comma; long texts run off the screen"},
    {18, Stress::Mixed, -1, "the amount's box cuts the comma's tail"},
    {19, Stress::Long, -1, "a long name under the avatar wraps and is cut into slices"},
    {19, Stress::Mixed, -1, "the name's box cuts the descenders"},
    {20, Stress::Long, -1, "long sender, title and amount overprint and are cut"},
    {23, Stress::Long, -1, "the tile's tail runs past the tile and wraps into its cut box"},
    {24, Stress::Empty, -1, "an empty amount puts \"共\" on \"元\""},
    {25, Stress::Empty, 0, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {25, Stress::Long, -1, "\"%s共收到\" and the amount run off both edges"},
    {25, Stress::Many, 0, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {25, Stress::Many, 1, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {25, Stress::Mixed, -1, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {25, Stress::One, 0, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {25, Stress::Sample, 0, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {25, Stress::Sample, 1, "the list under the fixed bottom bar is drawn and covered, not clipped"},
    {26, Stress::Long, -1, "the header numbers merge and run off the left edge"},
};

constexpr int kModelsTheTableWasMadeOn = 3;

const KnownFault* knownFault(const Case& c)
{
    for (const KnownFault& fault : kKnownFaults)
        if (fault.pageType == c.page->pageType && fault.stress == c.stress &&
            (fault.device == -1 || fault.device == c.device))
            return &fault;
    return nullptr;
}

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const screen::PageModule* page : kelvora::test::cataloguePages())
        for (int device = 0; device < screen::kDeviceModelCount; ++device)
            for (Stress stress : kelvora::test::kEveryStress)
                if (page->data || (stress != Stress::One && stress != Stress::Many))
                    cases.push_back({page, device, stress});
    return cases;
}

struct CaseName {
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return "page" + std::to_string(info.param.page->pageType) + "_device" +
               std::to_string(info.param.device) + "_" + kelvora::test::stressName(info.param.stress);
    }
};

const std::shared_ptr<const screen::PageArchive>& builtArchive()
{
    static const std::shared_ptr<const screen::PageArchive> archive = [] {
        QString error;
        auto recording = kelvora::test::RecordingArchive::overBuiltArchive(error);
        EXPECT_TRUE(recording) << error.toStdString();
        return recording ? recording->archive() : nullptr;
    }();
    return archive;
}

class EveryPageStressed : public testing::TestWithParam<Case> {};

TEST_P(EveryPageStressed, DrawsEveryTextWholeOnTheScreenAndApart)
{
    const Case& c = GetParam();
    ASSERT_TRUE(builtArchive());
    auto workspace = kelvora::test::pageWorkspace();
    workspace->sharePageArchive(builtArchive());
    core::ScriptedPrompter prompter;
    kelvora::test::choosePage(*workspace, c.page->pageType, c.device, prompter);
    const QByteArray json = kelvora::test::stressedScene(
        screen::sceneToJson(screen::captureScene(*workspace)), c.stress, kelvora::test::programPages());
    const screen::SceneParse parsed = screen::parseScene(json, kelvora::test::programPages());
    ASSERT_TRUE(parsed.scene) << parsed.error.toStdString();
    screen::applyScene(*workspace, *parsed.scene);

    draw::TextRecording recording;
    screen::compose(*workspace, screen::ComposeMode::All);
    ASSERT_FALSE(recording.texts().empty()) << "the page drew no text";
    const auto faults = kelvora::test::layoutFaults(recording.texts());
    // The scene beside the other test pictures, to render and look at: a faulty one always,
    // every one when KELVORA_STRESS_SCENES is set (to look at the whole corpus).
    if (!faults.empty() || qEnvironmentVariableIsSet("KELVORA_STRESS_SCENES")) {
        const QString dir = kelvora::test::testOutputDir() + QStringLiteral("/stress");
        QDir().mkpath(dir);
        QFile file(dir + QLatin1Char('/') +
                   QString::fromStdString(CaseName()(testing::TestParamInfo<Case>(c, 0))) +
                   QStringLiteral(".json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(json);
    }
    if (const KnownFault* known = knownFault(c)) {
        // The table was made on the three first models; a later model may not show the fault.
        // What it still draws wrong, to read when mending it.
        std::cout << kelvora::test::describe(faults);
        if (c.device < kModelsTheTableWasMadeOn) {
            EXPECT_FALSE(faults.empty())
                << "draws clean now: take it off the known faults (" << known->reason << ")";
        }
    } else {
        EXPECT_TRUE(faults.empty()) << kelvora::test::describe(faults);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPageStressed, testing::ValuesIn(everyCase()), CaseName());

} // namespace
} // namespace kelvora::pages::layout_stress_test
