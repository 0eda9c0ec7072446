// Scene files: a page's state written and read back unchanged, and files that lie refused
// with the field named.
#include "pages/chat/chat_background.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "screen/scene_file.h"
#include "support/hostile_pictures.h"
#include "unit/screen/workspace_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

// A page set up as choosing it does, with a picture and a few edits of its own.
std::unique_ptr<Workspace> editedPage()
{
    // The workspace comes from the fixture and is moved to page 16 through switchPage with a
    // scripted prompter, so its state matches what choosing the page sets up.
    auto ws = fixture::makeWorkspace();
    core::ScriptedPrompter prompter;
    switchPage(*ws, 16, prompter);
    // Three zero bytes follow the PNG, so the round trip is checked on the bytes exactly as set
    // and not only on a cleanly encoded picture.
    ws->form.setPicture(QStringLiteral("Icon_16_1"),
                        fixture::solidPng({8, 8}, Qt::red) + QByteArray(3, '\0'));
    // A CRLF line break, non-ASCII text and embedded quotes make the text go through JSON escaping
    // and come back unchanged.
    ws->form.setText(QStringLiteral("编辑框71"), QStringLiteral("多行\r\n文本 \"quoted\""));
    ws->form.setEnabled(kDeviceComboName, false);
    // The carrier is non-ASCII and the battery is at the top of its 0..100 range, the upper edge
    // that parseScene accepts.
    ws->statusBar.carrier = QStringLiteral("中国联通");
    ws->statusBar.batteryLevel = 100;
    return ws;
}

TEST(SceneFile, RoundTripKeepsThePageState)
{
    auto ws = editedPage();
    // The scene is captured, written to JSON and parsed against the program's pages, and the
    // parsed scene must equal the captured one field for field.
    const Scene scene = captureScene(*ws);
    const SceneParse parsed = parseScene(sceneToJson(scene), fixture::programPages());
    ASSERT_TRUE(parsed.scene) << parsed.error.toStdString();
    EXPECT_EQ(*parsed.scene, scene);

    // Applying the parsed scene to a second fresh workspace and capturing again closes the loop.
    // The layer sizes must follow as well, with the input layer at 750 x 155 for page 16.
    auto copy = fixture::makeWorkspace();
    applyScene(*copy, *parsed.scene);
    EXPECT_EQ(captureScene(*copy), scene);
    EXPECT_EQ(copy->layerSizes, ws->layerSizes);
    EXPECT_EQ(copy->layers.input.size(), QSize(750, 155));
}

// A picture chosen by path (a chat background by its tag, the call screen's wallpaper by its
// text) travels as the picture itself; a path in a scene is never followed, so a scene cannot
// make the program read a local file, device or pipe.
TEST(SceneFile, ChosenPicturesTravelAsTheirBytesAndPathsAreNotFollowed)
{
    // The picture is written to a real file so that capture has a path to read. QTemporaryDir
    // removes the directory when it goes out of scope.
    QTemporaryDir dir;
    const QByteArray png = fixture::solidPng({6, 4}, Qt::darkCyan);
    const QString path = dir.filePath(QStringLiteral("背景.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();

    struct Case {
        QString control;
        bool pathInTag;
    };
    // The two cases store the path in different fields: the chat background's chosen-picture
    // control keeps it in tag, and 编辑框111 keeps it in its text. pathOf and setPath pick the field
    // for each case.
    const Case cases[] = {{pages::backgroundControls(1).chosenPicture, true},
                          {QStringLiteral("编辑框111"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.toStdString());
        const auto pathOf = [&c](const core::Control& control) {
            return c.pathInTag ? control.tag : control.text;
        };
        const auto setPath = [&c](core::Control& control, const QString& to) {
            (c.pathInTag ? control.tag : control.text) = to;
        };

        auto ws = fixture::makeWorkspace();
        core::Control chosen;
        chosen.checked = true;
        setPath(chosen, path);
        // The form gets only the chosen control, checked and holding the file's path.
        ws->form.replaceControls({{c.control, chosen}});
        const Scene scene = captureScene(*ws);
        // Capture must read the file into picture and leave the path empty, and no part of the
        // temporary directory may reach the written JSON.
        EXPECT_EQ(scene.controls.value(c.control).picture, png);
        EXPECT_TRUE(pathOf(scene.controls.value(c.control)).isEmpty());
        EXPECT_FALSE(QString::fromUtf8(sceneToJson(scene)).contains(dir.path()));

        // A scene edited by hand to name /dev/zero must, once applied, leave the path empty and
        // show the bytes carried in the scene, so the named path is never opened.
        Scene handWritten = scene;
        setPath(handWritten.controls[c.control], QStringLiteral("/dev/zero"));
        auto copy = fixture::makeWorkspace();
        applyScene(*copy, handWritten);
        EXPECT_TRUE(pathOf(copy->form.control(c.control)).isEmpty());
        EXPECT_EQ(copy->form.picture(c.control), png);
    }
}

TEST(SceneFile, ControlsKeepOnlyWhatDiffersFromAFreshControl)
{
    // A bare Scene holds two controls, one with only its text set and one left exactly as a
    // default Control.
    Scene scene;
    core::Control text;
    text.text = QStringLiteral("hi");
    scene.controls.insert(QStringLiteral("编辑框78"), text);
    scene.controls.insert(QStringLiteral("declared"), core::Control{});
    const QJsonObject controls =
        QJsonDocument::fromJson(sceneToJson(scene)).object().value(QStringLiteral("controls")).toObject();
    // Only the field that differs from a default Control is written, so the text control becomes
    // {"text": "hi"} and nothing more.
    EXPECT_EQ(controls.value(QStringLiteral("编辑框78")).toObject(),
              (QJsonObject{{QStringLiteral("text"), QStringLiteral("hi")}}));
    // A control with nothing set is still there: handlers ask whether a control exists.
    EXPECT_EQ(controls.value(QStringLiteral("declared")).toObject(), QJsonObject());
}

// The program's own buttons and label, and the enabled and visible state of its value
// controls, are no part of a page: never written, and ignored in a scene that names them.
TEST(SceneFile, TheProgramsOwnWidgetsAreNeitherWrittenNorObeyed)
{
    auto ws = editedPage();
    // Draw is one of the program's buttons, and the editor tabs are its own widget. Disabling one
    // and hiding the other changes state that the scene must not record.
    ws->form.setEnabled(QStringLiteral("Draw"), false);
    ws->form.setVisible(kEditorTabsName, false);
    const QJsonObject written = QJsonDocument::fromJson(sceneToJson(captureScene(*ws)))
                                    .object()
                                    .value(QStringLiteral("controls"))
                                    .toObject();
    EXPECT_FALSE(written.contains(QStringLiteral("Draw")));
    // For each of kShellValueControls, its entry may exist, but no enabled or visible key may
    // appear in it.
    for (const QString& name : kShellValueControls) {
        EXPECT_FALSE(written.value(name).toObject().contains(QStringLiteral("enabled")))
            << name.toStdString();
        EXPECT_FALSE(written.value(name).toObject().contains(QStringLiteral("visible")))
            << name.toStdString();
    }

    // In this hand-written scene, 按钮6 is dropped whole. On 组合框10 (the device combo) the enabled:
    // false is ignored but selectedIndex 1 is kept, because the selection is page state.
    const SceneParse parsed = parseScene(R"({"pageType": 16, "controls": {"按钮6": {"enabled": false},
        "组合框10": {"enabled": false, "selectedIndex": 1}, "编辑框71": {"text": "kept"}}})",
                                         fixture::programPages());
    ASSERT_TRUE(parsed.scene) << parsed.error.toStdString();
    EXPECT_FALSE(parsed.scene->controls.contains(QStringLiteral("按钮6")));
    EXPECT_TRUE(parsed.scene->controls.value(kDeviceComboName).enabled);
    EXPECT_EQ(parsed.scene->controls.value(kDeviceComboName).selectedIndex, 1);

    // Applied over a Form whose shell controls say otherwise, the Form's state stays.
    Scene handWritten = *parsed.scene;
    // The entries that parsing would drop are put back, to show that applyScene ignores them as
    // well.
    handWritten.controls[QStringLiteral("按钮6")].enabled = false;
    handWritten.controls[kEditorTabsName].visible = true;
    // The scene is applied over the edited form with UnnamedControls::Kept. Afterwards Draw stays
    // disabled, 按钮6 stays enabled and the editor tabs stay hidden despite the scene, while the
    // page control 编辑框71 takes the scene's "kept".
    applyScene(*ws, handWritten, UnnamedControls::Kept);
    EXPECT_FALSE(ws->form.enabled(QStringLiteral("Draw")));
    EXPECT_TRUE(ws->form.enabled(QStringLiteral("按钮6")));
    EXPECT_FALSE(ws->form.visible(kEditorTabsName));
    EXPECT_EQ(ws->form.text(QStringLiteral("编辑框71")), QStringLiteral("kept"));
}

TEST(SceneFile, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored)
{
    // The keys "future" and "statusBar.colour" are unknown and skipped without error. The absent
    // device and style fall back to IPhone6 and 1, and the given time is used.
    const SceneParse parsed =
        parseScene(R"({"pageType": 5, "future": [1, 2], "statusBar": {"time": "9:05", "colour": "red"}})",
                   fixture::programPages());
    ASSERT_TRUE(parsed.scene) << parsed.error.toStdString();
    EXPECT_EQ(parsed.scene->pageType, 5);
    EXPECT_EQ(parsed.scene->device, DeviceModel::IPhone6);
    EXPECT_EQ(parsed.scene->statusBar.time, QStringLiteral("9:05"));
    EXPECT_EQ(parsed.scene->statusBar.style, 1);
}

// Each case pairs one input that must be refused with the exact message expected for it.
struct BadScene {
    QByteArray json;
    const char* error;
};

// `count` controls written as JSON members: "c0": {}, "c1": {}, …
QByteArray manyControls(int count)
{
    // Members are joined by commas with no surrounding braces, which the caller adds. For example,
    // a count of 2 gives "c0": {},"c1": {}.
    QByteArrayList members;
    for (int k = 0; k < count; ++k)
        members.append("\"c" + QByteArray::number(k) + "\": {}");
    return members.join(',');
}

class BadSceneTest : public testing::TestWithParam<BadScene> {};

TEST_P(BadSceneTest, IsRefusedNamingTheField)
{
    // No scene may come back, and the message must match exactly: a dotted path to the field
    // followed by what was expected there.
    const SceneParse parsed = parseScene(GetParam().json, fixture::programPages());
    EXPECT_FALSE(parsed.scene);
    EXPECT_EQ(parsed.error.toStdString(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadSceneTest,
    testing::Values(
        BadScene{"[1]", "scene: expected a JSON object"},
        BadScene{"{}", "pageType: missing (an integer 1..28)"},
        BadScene{R"({"pageType": 29})", "pageType: expected an integer 1..28"},
        BadScene{R"({"pageType": 0})", "pageType: expected an integer 1..28"},
        BadScene{R"({"pageType": "5"})", "pageType: expected an integer 1..28"},
        BadScene{R"({"pageType": 5.5})", "pageType: expected an integer 1..28"},
        BadScene{R"({"pageType": 5, "version": 2})", "version: expected an integer 1"},
        BadScene{R"({"pageType": 5, "device": 6})", "device: expected an integer 0..5"},
        BadScene{R"({"pageType": 5, "statusBar": 4})", "statusBar: expected an object"},
        BadScene{R"({"pageType": 5, "statusBar": {"batteryLevel": 101}})",
                 "statusBar.batteryLevel: expected an integer 0..100"},
        BadScene{R"({"pageType": 5, "statusBar": {"chargeMode": -1}})",
                 "statusBar.chargeMode: expected an integer 0..3"},
        BadScene{R"({"pageType": 5, "statusBar": {"carrier": 7}})", "statusBar.carrier: expected a string"},
        BadScene{R"({"pageType": 5, "statusBar": {"loading": "yes"}})",
                 "statusBar.loading: expected true or false"},
        BadScene{R"({"pageType": 5, "controls": []})", "controls: expected an object of controls by name"},
        BadScene{R"({"pageType": 5, "controls": {"编辑框1": "text"}})",
                 "controls.编辑框1: expected an object"},
        BadScene{R"({"pageType": 5, "controls": {"a": {"items": ["x", 2]}}})",
                 "controls.a.items: expected an array of at most 1000 strings of at most 10000 characters"},
        // Bounded work for any file: long texts and lists, and pictures that cannot be decoded.
        BadScene{QByteArray(R"({"pageType": 5, "statusBar": {"carrier": ")") + QByteArray(10001, 'x') +
                     R"("}})",
                 "statusBar.carrier: expected a string of at most 10000 characters"},
        BadScene{QByteArray(R"({"pageType": 5, "controls": {"a": {"items": [)") +
                     QByteArray(R"("x",)").repeated(1000) + R"("x"]}}})",
                 "controls.a.items: expected an array of at most 1000 strings of at most 10000 characters"},
        BadScene{QByteArray(R"({"pageType": 5, "controls": {)") + manyControls(1001) + "}}",
                 "controls: expected at most 1000 controls"},
        // Found by fuzzing: a name with a line break in it would have split the message.
        BadScene{"{\"pageType\": 5, \"controls\": {\"\n\x01x\": 1}}",
                 "controls.\\u000a\\u0001x: expected an object"},
        BadScene{
            R"({"pageType": 5, "controls": {"a": {"picture": "bm90IGEgcGljdHVyZQ=="}}})",
            "controls.a.picture: expected a PNG, JPEG or BMP picture that can be decoded: not a PNG, JPEG "
            "or BMP picture"},
        BadScene{R"({"pageType": 5, "controls": {"a": {"picture": "no*base64"}}})",
                 "controls.a.picture: expected base64 text"},
        BadScene{R"({"pageType": 5, "controls": {"a": {"selectedIndex": -2}}})",
                 "controls.a.selectedIndex: expected an integer of at least -1"},
        BadScene{R"({"pageType": 5, "controls": {"Scroll": {"maximum": 10, "value": 11}}})",
                 "controls.Scroll.value: expected an integer 0..10"},
        BadScene{R"({"pageType": 5, "controls": {"Scroll": {"minimum": 5}}})",
                 "controls.Scroll.maximum: expected an integer of at least 5 (the minimum)"},
        // A value the page's editor refuses, in a field of the scene's page or of another.
        BadScene{R"({"pageType": 24, "controls": {"编辑框130": {"text": "abc"}}})",
                 "controls.编辑框130: expected an amount"},
        BadScene{R"({"pageType": 24, "controls": {"编辑框131": {"text": "2.5"}}})",
                 "controls.编辑框131: expected an integer 0..99999"},
        BadScene{R"({"pageType": 2, "controls": {"编辑框29": {"text": "2026-13-45 99:99:99"}}})",
                 "controls.编辑框29: expected a date or time"},
        BadScene{R"({"pageType": 1, "controls": {"编辑框86": {"text": "25:99"}}})",
                 "controls.编辑框86: expected a date or time"},
        BadScene{R"({"pageType": 15, "controls": {"编辑框66": {"text": "+-3"}}})",
                 "controls.编辑框66: expected an amount, optionally signed"},
        BadScene{R"({"pageType": 5, "lists": "none"})", "lists: expected an object"}));

TEST(SceneFile, BrokenJsonSaysWhere)
{
    // For a truncated object, the message begins "scene: not JSON", and whatever follows it is not
    // pinned down.
    const SceneParse parsed = parseScene(R"({"pageType": 5,)", fixture::programPages());
    EXPECT_FALSE(parsed.scene);
    EXPECT_TRUE(parsed.error.startsWith(QStringLiteral("scene: not JSON"))) << parsed.error.toStdString();
}

TEST(SceneFile, OversizedInputIsRefusedUnread)
{
    // A buffer of kMaxSceneBytes + 1 spaces is refused on its size alone, naming the limit.
    EXPECT_TRUE(parseScene(QByteArray(kMaxSceneBytes + 1, ' '), fixture::programPages())
                    .error.contains(QStringLiteral("larger than")));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxSceneBytes * 4)); // sparse: no time spent writing it
    file.close();
    // readSceneFile must also refuse a file four times the limit on its size, with a message
    // containing "larger than".
    const SceneParse parsed = readSceneFile(file.fileName(), fixture::programPages());
    EXPECT_FALSE(parsed.scene);
    EXPECT_TRUE(parsed.error.contains(QStringLiteral("larger than"))) << parsed.error.toStdString();

    // For a file that does not exist, the error must name the file.
    EXPECT_TRUE(readSceneFile(dir.filePath(QStringLiteral("missing.json")), fixture::programPages())
                    .error.contains(QStringLiteral("missing.json")));
}

// A picture is decoded whole when the scene is read, through the loader every picture takes:
// one that is cut short, costs too much or has no shape worth drawing is refused naming the
// field and the reason, never drawn as an empty box.
TEST(SceneFile, PicturesThatDoNotDecodeWholeAreRefusedNamingTheField)
{
    // The baseline is a 40 x 30 PNG, and cutting it to its first half leaves a header with no
    // complete image data.
    const QByteArray png = fixture::solidPng({40, 30}, Qt::red);
    const struct {
        const char* label;
        QByteArray picture;
        const char* reason;
    } cases[] = {
        {"a PNG cut in half", png.left(png.size() / 2), "it ends early"},
        {"a PNG header of 8192 x 8192 and no pixels", test::pngHeaderClaiming(8192, 8192),
         "it cannot be decoded"},
        {"a 16384 x 1 row", test::pngOf(test::solid(16384, 1, qRgb(9, 9, 9))),
         "at most 50 times the shorter"},
        {"a JPEG of 3000 repeated scans",
         test::withRepeatedLastScan(test::progressiveJpeg(test::solid(64, 64, qRgb(9, 90, 9))), 3000),
         "a JPEG of 3010 scans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each picture goes base64-encoded into Icon_16_2 on page 16. The message must start with
        // the fixed prefix for that field and then contain the case's reason.
        const QByteArray json =
            R"({"pageType": 16, "controls": {"Icon_16_2": {"picture": ")" + c.picture.toBase64() + R"("}}})";
        const SceneParse parsed = parseScene(json, fixture::programPages());
        EXPECT_FALSE(parsed.scene);
        EXPECT_TRUE(parsed.error.startsWith(QStringLiteral(
            "controls.Icon_16_2.picture: expected a PNG, JPEG or BMP picture that can be decoded: ")))
            << parsed.error.toStdString();
        EXPECT_TRUE(parsed.error.contains(QLatin1String(c.reason))) << parsed.error.toStdString();
    }
}

} // namespace
} // namespace kelvora::screen
