// Every page, at every device model, with the values users type (the stress corpus): no text
// is cut by its own box, runs off the side of the screen or lies on another text.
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

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::layout_stress_test {
namespace {

using kelvora::test::Stress;

struct Case {
    const screen::PageModule* page = nullptr;
    int device = 0;
    Stress stress = Stress::Sample;
};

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
    EXPECT_TRUE(faults.empty()) << kelvora::test::describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPageStressed, testing::ValuesIn(everyCase()), CaseName());

} // namespace
} // namespace kelvora::pages::layout_stress_test
