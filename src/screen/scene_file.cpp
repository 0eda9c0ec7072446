// Scene files: writing the page state as JSON and reading it back without trusting the file.
#include "screen/scene_file.h"

#include "core/file_read.h"
#include "resources/file_filter.h"
#include "screen/compose.h"
#include "screen/json_fields.h"
#include "screen/page_module.h"
#include "screen/page_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kelvora::screen {

namespace {

// Bounds for integer fields that have no narrower range of their own, taken from JsonFields so
// that these reads and the reader's limits agree.
constexpr int kIntMax = JsonFields::kIntMax;
constexpr int kIntMin = JsonFields::kIntMin;

// --- status bar ---

QJsonObject statusBarToJson(const core::StatusBarSettings& s)
{
    // Every status-bar field is written, whether or not it is at its default; statusBarFromJson
    // reads each one back under the same key.
    return {
        {QStringLiteral("style"), s.style},
        {QStringLiteral("signalStrength"), s.signalStrength},
        {QStringLiteral("signalMode"), s.signalMode},
        {QStringLiteral("carrier"), s.carrier},
        {QStringLiteral("time"), s.time},
        {QStringLiteral("loading"), s.loading},
        {QStringLiteral("batteryLevel"), s.batteryLevel},
        {QStringLiteral("chargeMode"), s.chargeMode},
        {QStringLiteral("showPercent"), s.showPercent},
        {QStringLiteral("bluetooth"), s.bluetooth},
        {QStringLiteral("alarm"), s.alarm},
        {QStringLiteral("navigation"), s.navigation},
        {QStringLiteral("lock"), s.lock},
        {QStringLiteral("doNotDisturb"), s.doNotDisturb},
    };
}

// Each field is read from its own key, and a key the object lacks leaves the field as it was.
void statusBarFromJson(JsonFields& r, core::StatusBarSettings& s)
{
    // drawStatusBar draws the iOS 10 style for 0 and the iOS 11 style for 1, so this range admits
    // exactly those two.
    r.integer(QStringLiteral("style"), s.style, 0, 1);
    // Dots of the iOS 10 style (0..5); the iOS 11 style has pictures for 0..3 only and draws
    // nothing for the others.
    r.integer(QStringLiteral("signalStrength"), s.signalStrength, 0, 5);
    // 0..5 matches the six signal-mode items that declareStatusBarWindow gives the combo box.
    r.integer(QStringLiteral("signalMode"), s.signalMode, 0, 5);
    r.text(QStringLiteral("carrier"), s.carrier);
    r.text(QStringLiteral("time"), s.time);
    r.boolean(QStringLiteral("loading"), s.loading);
    // 0..100 matches the battery slider's range, and batteryFillWidth turns it into 0..41 px.
    r.integer(QStringLiteral("batteryLevel"), s.batteryLevel, 0, 100);
    // The four charge-mode items; batteryFillFile treats 2 and 3 as low power.
    r.integer(QStringLiteral("chargeMode"), s.chargeMode, 0, 3);
    r.boolean(QStringLiteral("showPercent"), s.showPercent);
    r.boolean(QStringLiteral("bluetooth"), s.bluetooth);
    r.boolean(QStringLiteral("alarm"), s.alarm);
    r.boolean(QStringLiteral("navigation"), s.navigation);
    r.boolean(QStringLiteral("lock"), s.lock);
    r.boolean(QStringLiteral("doNotDisturb"), s.doNotDisturb);
}

// --- controls ---

QJsonObject controlToJson(const core::Control& c)
{
    // A default-constructed control is the reference: only fields that differ from it are written,
    // and controlFromJson fills a default control, so a field left out comes back as that default.
    static const core::Control fresh;
    QJsonObject json;
    if (c.text != fresh.text)
        json.insert(QStringLiteral("text"), c.text);
    if (c.checked != fresh.checked)
        json.insert(QStringLiteral("checked"), c.checked);
    if (c.selectedIndex != fresh.selectedIndex)
        json.insert(QStringLiteral("selectedIndex"), c.selectedIndex);
    if (c.items != fresh.items)
        json.insert(QStringLiteral("items"), QJsonArray::fromStringList(c.items));
    // The picture's bytes are stored as base64 Latin-1 text, and r.picture reads them back from
    // that text.
    if (c.picture != fresh.picture)
        json.insert(QStringLiteral("picture"), QString::fromLatin1(c.picture.toBase64()));
    if (c.tag != fresh.tag)
        json.insert(QStringLiteral("tag"), c.tag);
    if (c.enabled != fresh.enabled)
        json.insert(QStringLiteral("enabled"), c.enabled);
    if (c.visible != fresh.visible)
        json.insert(QStringLiteral("visible"), c.visible);
    if (c.value != fresh.value)
        json.insert(QStringLiteral("value"), c.value);
    if (c.minimum != fresh.minimum)
        json.insert(QStringLiteral("minimum"), c.minimum);
    if (c.maximum != fresh.maximum)
        json.insert(QStringLiteral("maximum"), c.maximum);
    return json;
}

// The order matters: minimum and maximum are read before their check, and value is read after
// them, so value is tested against the scene's own range.
void controlFromJson(JsonFields& r, core::Control& c)
{
    r.text(QStringLiteral("text"), c.text);
    r.boolean(QStringLiteral("checked"), c.checked);
    // -1 is allowed and means nothing is selected, which is the index selectIndex in the editor
    // uses for a missing item.
    r.integer(QStringLiteral("selectedIndex"), c.selectedIndex, -1, kIntMax);
    r.strings(QStringLiteral("items"), c.items);
    r.picture(QStringLiteral("picture"), c.picture);
    r.text(QStringLiteral("tag"), c.tag);
    r.boolean(QStringLiteral("enabled"), c.enabled);
    r.boolean(QStringLiteral("visible"), c.visible);
    r.integer(QStringLiteral("minimum"), c.minimum, kIntMin, kIntMax);
    r.integer(QStringLiteral("maximum"), c.maximum, kIntMin, kIntMax);
    // This is skipped once a read has failed, so the failure already recorded stands. Example:
    // {"minimum":5,"maximum":3} fails at "maximum" with "expected an integer of at least 5 (the
    // minimum)".
    if (!r.failed() && c.maximum < c.minimum) {
        r.fail(QStringLiteral("maximum"),
               QStringLiteral("expected an integer of at least %1 (the minimum)").arg(c.minimum));
    }
    // Read only after the range is settled; a value the object lacks keeps the default control's
    // value, and that value must still fall inside the range.
    r.integer(QStringLiteral("value"), c.value, kIntMin, kIntMax);
    // The control keeps its value in its range; a value left at its default must fit too.
    if (!r.failed() && (c.value < c.minimum || c.value > c.maximum))
        r.fail(QStringLiteral("value"),
               QStringLiteral("expected an integer %1..%2").arg(c.minimum).arg(c.maximum));
}

// "controls" is optional: an absent key or an earlier failure returns with nothing read. The entry
// count is checked before any entry is read.
void controlsFromJson(JsonFields& r, QMap<QString, core::Control>& controls)
{
    const QString key = QStringLiteral("controls");
    if (r.failed() || !r.has(key))
        return;
    if (!r.value(key).isObject()) {
        r.fail(key, QStringLiteral("expected an object of controls by name"));
        return;
    }
    const QJsonObject all = r.value(key).toObject();
    if (all.size() > JsonFields::kMaxEntries) {
        r.fail(key, QStringLiteral("expected at most %1 controls").arg(JsonFields::kMaxEntries));
        return;
    }
    // byName checks that each entry is an object, and reader reads that entry's fields under the
    // entry's own name, so an error carries both the entry and its field.
    JsonFields byName(all, key);
    for (auto it = all.begin(); it != all.end() && !r.failed(); ++it) {
        QJsonObject fields;
        byName.object(it.key(), fields);
        JsonFields reader(fields, byName.name(it.key()));
        core::Control control;
        controlFromJson(reader, control);
        // The error comes from byName when the entry is not an object, and otherwise from the
        // field reader. Once r has failed the loop stops, and parseScene then discards the whole
        // scene, so a control inserted on a failed entry is never used.
        r.adopt(byName.failed() ? byName.error() : reader.error());
        controls.insert(it.key(), control);
    }
}

// A value the editor would refuse in a field of any of the catalogue's pages: a scene is the
// editor's state, so it holds none.
void checkFieldValues(JsonFields& r, const PageCatalogue& catalogue,
                      const QMap<QString, core::Control>& controls)
{
    // Only controls that the catalogue gives a field check are tested. A true result from
    // checkField fails the scene under "controls.<name>", with the check's expected-value text,
    // and stops the loop.
    for (auto it = controls.begin(); it != controls.end() && !r.failed(); ++it) {
        const editor::FieldCheck* check = catalogue.fieldCheck(it.key());
        if (check && editor::checkField(*check, it->text))
            r.fail(QStringLiteral("controls.") + it.key(), editor::expectedValue(*check));
    }
}

// --- page lists: each family of the catalogue reads and writes its own ---

QJsonObject listsToJson(const PageDataStore& lists)
{
    // Every data kind writes its own keys into the one shared "lists" object; a kind with no write
    // function adds nothing.
    QJsonObject object;
    for (const auto& [kind, data] : lists.entries()) {
        if (kind->write)
            kind->write(*data, object);
    }
    return object;
}

// The catalogue's kinds read in turn from the same "lists" object, each into its own entry of the
// store. The loop stops at the first failure, and a kind with no read function keeps its entry as
// it is.
void listsFromJson(JsonFields& r, const PageCatalogue& catalogue, PageDataStore& lists)
{
    QJsonObject object;
    r.object(QStringLiteral("lists"), object);
    for (const PageDataKind* kind : catalogue.dataKinds()) {
        if (r.failed())
            return;
        if (kind->read)
            r.adopt(kind->read(object, lists.get(*kind), QStringLiteral("lists")));
    }
}

// --- chosen pictures ---

// The controls of the catalogue's pages that name a chosen picture by its path, each once.
std::vector<ChosenPicture> chosenPictures(const PageCatalogue& catalogue)
{
    // Modules may name the same control; the first module's entry is kept, including its pathInTag
    // choice, so the path is cleared or read only once.
    std::vector<ChosenPicture> chosen;
    for (const PageModule* module : catalogue.modules()) {
        for (const ChosenPicture& picture : module->chosenPictures) {
            const bool known = std::any_of(chosen.begin(), chosen.end(), [&picture](const ChosenPicture& c) {
                return *c.control == *picture.control;
            });
            if (!known)
                chosen.push_back(picture);
        }
    }
    return chosen;
}

QString& pathOf(core::Control& control, const ChosenPicture& chosen)
{
    // Returns a reference so that callers can read the path and clear it in place.
    return chosen.pathInTag ? control.tag : control.text;
}

// --- the whole scene ---

std::optional<QString> sceneFromJson(const QJsonObject& root, const PageCatalogue& catalogue, Scene& scene)
{
    // The root reader has an empty name, so its errors carry bare keys such as "pageType". The
    // version must equal kSceneVersion, and a file without one counts as that version.
    JsonFields r(root, {});
    int version = kSceneVersion;
    r.integer(QStringLiteral("version"), version, kSceneVersion, kSceneVersion);
    // pageType has no default here: a missing key fails with the list of page types. The range
    // read and then find() refuse any number inside the range that has no page.
    if (!r.has(QStringLiteral("pageType")))
        r.fail(QStringLiteral("pageType"), QStringLiteral("missing (%1)").arg(catalogue.pageTypesText()));
    r.integer(QStringLiteral("pageType"), scene.pageType, catalogue.firstPageType(),
              catalogue.lastPageType());
    if (!r.failed() && !catalogue.find(scene.pageType))
        r.fail(QStringLiteral("pageType"), QStringLiteral("expected %1").arg(catalogue.pageTypesText()));
    // The enum goes through an int so that it can be range-checked to 0..kDeviceModelCount-1
    // before it is cast back.
    int device = static_cast<int>(scene.device);
    r.integer(QStringLiteral("device"), device, 0, kDeviceModelCount - 1);
    scene.device = static_cast<DeviceModel>(device);

    QJsonObject statusBar;
    r.object(QStringLiteral("statusBar"), statusBar);
    // A separate reader named "statusBar" makes errors read as "statusBar.<field>: ..."; its
    // error, if any, is then adopted into r.
    JsonFields statusBarFields(statusBar, QStringLiteral("statusBar"));
    statusBarFromJson(statusBarFields, scene.statusBar);
    r.adopt(statusBarFields.error());
    controlsFromJson(r, scene.controls);
    // The same leaveOutShellState call runs in captureScene, so parsed and captured scenes hold
    // the same kind of control set before the field checks.
    leaveOutShellState(scene.controls);
    checkFieldValues(r, catalogue, scene.controls);
    listsFromJson(r, catalogue, scene.lists);
    // Empty when every read and check succeeded, otherwise the one-line error of the first
    // failure.
    return r.error();
}

} // namespace

Scene captureScene(const Workspace& workspace)
{
    Scene scene;
    scene.pageType = workspace.pageType;
    scene.device = workspace.device;
    scene.statusBar = workspace.statusBar;
    // Every control the Form names is copied, and leaveOutShellState is then applied as in
    // sceneFromJson.
    for (const QString& name : workspace.form.names())
        scene.controls.insert(name, workspace.form.control(name));
    leaveOutShellState(scene.controls);
    scene.lists = workspace.data;
    // A picture chosen by its path travels as the picture itself, as every other picture of a
    // scene does, and never as the path.
    for (const ChosenPicture& chosen : chosenPictures(workspace.catalogue())) {
        // A chosen picture whose control the Form lacks is skipped.
        const auto it = scene.controls.find(*chosen.control);
        if (it == scene.controls.end())
            continue;
        QString& path = pathOf(*it, chosen);
        // The file is read only when the control holds no bytes yet; a failed read leaves the
        // picture empty. The path is cleared in either case, so a captured scene never holds a
        // path.
        if (it->picture.isEmpty() && !path.isEmpty())
            it->picture = resources::readPictureFile(path).value_or(QByteArray());
        path.clear();
    }
    return scene;
}

void applyScene(Workspace& workspace, const Scene& scene, UnnamedControls unnamed)
{
    workspace.pageType = scene.pageType;
    workspace.statusBar = scene.statusBar;
    workspace.data = scene.lists;
    workspace.addMissingPageData();
    // Replaced as a whole, so that widgets bound to the Form show a control the scene leaves
    // at its defaults as such, not as it was before.
    QHash<QString, core::Control> controls;
    // Kept starts from the current controls, so the scene's entries overwrite them by name and the
    // rest survive; Cleared starts from an empty set.
    if (unnamed == UnnamedControls::Kept)
        controls = workspace.form.controls();
    for (auto it = scene.controls.begin(); it != scene.controls.end(); ++it)
        controls.insert(it.key(), it.value());
    leaveOutShellState(controls, &workspace.form);
    workspace.form.replaceControls(controls);
    // A path in a scene is never followed: a chosen picture is drawn from the scene's own
    // bytes, so a scene cannot make the program read a local file, a device or a pipe.
    for (const ChosenPicture& chosen : chosenPictures(workspace.catalogue())) {
        // Every chosen picture's path field is emptied, even one the scene itself set.
        const QString& name = *chosen.control;
        if (!workspace.form.contains(name))
            continue;
        if (chosen.pathInTag)
            workspace.form.setTag(name, {});
        else
            workspace.form.setText(name, {});
    }
    // The scene's device wins over whatever its controls say the combo box holds.
    workspace.form.setSelectedIndex(kDeviceComboName, static_cast<int>(scene.device));
    workspace.device = scene.device;
    // The design size is set before resizeLayers, so the layers are sized for the new device.
    workspace.designSize = designSize(scene.device);
    resizeLayers(workspace);
}

QByteArray sceneToJson(const Scene& scene)
{
    QJsonObject controls;
    for (auto it = scene.controls.begin(); it != scene.controls.end(); ++it)
        controls.insert(it.key(), controlToJson(it.value()));
    // The version is always written, so parseScene's check passes on this output.
    const QJsonObject root{
        {QStringLiteral("version"), kSceneVersion},
        {QStringLiteral("pageType"), scene.pageType},
        {QStringLiteral("device"), static_cast<int>(scene.device)},
        {QStringLiteral("statusBar"), statusBarToJson(scene.statusBar)},
        {QStringLiteral("controls"), controls},
        {QStringLiteral("lists"), listsToJson(scene.lists)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SceneParse parseScene(const QByteArray& json, const PageCatalogue& catalogue)
{
    // The size is checked before any parsing. Errors start with "scene:", and readSceneFile puts
    // the path in front, giving "<path>: scene: ...".
    if (json.size() > kMaxSceneBytes)
        return {std::nullopt, QStringLiteral("scene: larger than %1 bytes").arg(kMaxSceneBytes)};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return {std::nullopt, QStringLiteral("scene: not JSON (%1 at byte %2)")
                                  .arg(parseError.errorString())
                                  .arg(parseError.offset)};
    }
    if (!document.isObject())
        return {std::nullopt, QStringLiteral("scene: expected a JSON object")};
    Scene scene;
    // A fresh Scene is filled, so an absent optional field keeps Scene's default, for example the
    // IPhone6 device.
    if (auto failed = sceneFromJson(document.object(), catalogue, scene))
        return {std::nullopt, std::move(*failed)};
    return {scene, {}};
}

SceneParse readSceneFile(const QString& path, const PageCatalogue& catalogue)
{
    // A folder, device or pipe is refused unopened: a pipe would block, a device never end.
    core::ReadFailure failure;
    // The size limit is passed down, so a larger file is refused before it is read. TooLarge gets
    // a message naming the path and the limit; any other failure passes on its own message.
    const std::optional<QByteArray> bytes = core::readRegularFile(path, kMaxSceneBytes, &failure);
    if (!bytes) {
        if (failure.kind == core::ReadFailure::Kind::TooLarge)
            return {std::nullopt, QStringLiteral("%1: larger than %2 bytes").arg(path).arg(kMaxSceneBytes)};
        return {std::nullopt, failure.message};
    }
    SceneParse parsed = parseScene(*bytes, catalogue);
    // The path is prefixed only to a failure; a successful parse is returned unchanged.
    if (!parsed.scene)
        parsed.error = path + QStringLiteral(": ") + parsed.error;
    return parsed;
}

} // namespace kelvora::screen
