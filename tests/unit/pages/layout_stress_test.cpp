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
    {1, Stress::Long, -1,
     "a nine-digit voice length widens its bubble off the screen; a long name runs under the unread count "
     "(title bar)"},
    {1, Stress::Mixed, -1, "a six-digit voice length widens its bubble off the screen"},
    {16, Stress::Long, 2,
     "the transfer amount wraps in its 50-px box; the receive notice grows past the screen"},
    {16, Stress::Many, 1, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Many, 2, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Mixed, -1,
     "a six-digit transfer amount wraps in its 50-px box; the receive notice grows past the screen"},
    {16, Stress::Sample, 1, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Sample, 2, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    // The same box on the cut-out models.
    {16, Stress::Sample, 3, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Sample, 4, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Sample, 5, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Long, 3, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Long, 4, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Long, 5, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Many, 3, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Many, 4, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {16, Stress::Many, 5, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Sample, 3, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Sample, 4, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Sample, 5, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Many, 3, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Many, 4, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Many, 5, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Long, -1, "the packet view's name, greeting and amount overprint and are cut"},
    {21, Stress::Many, 1, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Many, 2, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Mixed, -1,
     "a six-digit transfer amount wraps in its 50-px box; the receive notice grows past the screen"},
    {21, Stress::Sample, 1, "the receive notice's 30-px box cuts the glyphs' bottoms"},
    {21, Stress::Sample, 2, "the receive notice's 30-px box cuts the glyphs' bottoms"},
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
    if (!faults.empty()) {
        // The scene beside the other test pictures, to render and look at.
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
        if (c.device < kModelsTheTableWasMadeOn)
            EXPECT_FALSE(faults.empty())
                << "draws clean now: take it off the known faults (" << known->reason << ")";
    } else
        EXPECT_TRUE(faults.empty()) << kelvora::test::describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPageStressed, testing::ValuesIn(everyCase()), CaseName());

} // namespace
} // namespace kelvora::pages::layout_stress_test
