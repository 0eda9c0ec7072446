// Scene files: writing the page state as JSON and reading it back without trusting the file.
#include "screen/scene_file.h"

#include "screen/compose.h"
#include "screen/page_table.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace kelvora::screen {

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// One failed field: the first one found ends the reading.
struct FieldError {
    QString message;
};

// Reads the fields of one JSON object, naming each as "<path>.<key>" in its error.
class FieldReader {
public:
    FieldReader(const QJsonObject& object, QString path) : object_(object), path_(std::move(path)) {}

    QString name(const QString& key) const { return path_.isEmpty() ? key : path_ + u'.' + key; }
    bool has(const QString& key) const { return object_.contains(key); }
    QJsonValue value(const QString& key) const { return object_.value(key); }

    // Each leaves `target` as it is when the key is missing.
    std::optional<FieldError> integer(const QString& key, int& target, int low, int high) const
    {
        if (!has(key))
            return std::nullopt;
        const QJsonValue v = value(key);
        const double number = v.toDouble();
        if (!v.isDouble() || std::trunc(number) != number || number < low || number > high)
            return FieldError{name(key) + QStringLiteral(": expected an integer") + range(low, high)};
        target = static_cast<int>(number);
        return std::nullopt;
    }
    std::optional<FieldError> boolean(const QString& key, bool& target) const
    {
        if (!has(key))
            return std::nullopt;
        if (!value(key).isBool())
            return FieldError{name(key) + QStringLiteral(": expected true or false")};
        target = value(key).toBool();
        return std::nullopt;
    }
    std::optional<FieldError> text(const QString& key, QString& target) const
    {
        if (!has(key))
            return std::nullopt;
        if (!value(key).isString())
            return FieldError{name(key) + QStringLiteral(": expected a string")};
        target = value(key).toString();
        return std::nullopt;
    }

private:
    static QString range(int low, int high)
    {
        if (low == kIntMin && high == kIntMax)
            return {};
        if (high == kIntMax)
            return QStringLiteral(" of at least %1").arg(low);
        if (low == high)
            return QStringLiteral(" %1").arg(low);
        return QStringLiteral(" %1..%2").arg(low).arg(high);
    }

    const QJsonObject& object_;
    QString path_;
};

// Runs the reads in order and keeps the first error.
#define KELVORA_READ(call)                                                                                   \
    do {                                                                                                     \
        if (auto failed = (call))                                                                            \
            return failed;                                                                                   \
    } while (false)

// --- status bar ---

QJsonObject statusBarToJson(const core::StatusBarSettings& s)
{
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

std::optional<FieldError> statusBarFromJson(const FieldReader& r, core::StatusBarSettings& s)
{
    KELVORA_READ(r.integer(QStringLiteral("style"), s.style, 0, 1));
    // Dots of the iOS 10 style (0..5); the iOS 11 style has pictures for 0..3 only and draws
    // nothing for the others.
    KELVORA_READ(r.integer(QStringLiteral("signalStrength"), s.signalStrength, 0, 5));
    KELVORA_READ(r.integer(QStringLiteral("signalMode"), s.signalMode, 0, 5));
    KELVORA_READ(r.text(QStringLiteral("carrier"), s.carrier));
    KELVORA_READ(r.text(QStringLiteral("time"), s.time));
    KELVORA_READ(r.boolean(QStringLiteral("loading"), s.loading));
    KELVORA_READ(r.integer(QStringLiteral("batteryLevel"), s.batteryLevel, 0, 100));
    KELVORA_READ(r.integer(QStringLiteral("chargeMode"), s.chargeMode, 0, 3));
    KELVORA_READ(r.boolean(QStringLiteral("showPercent"), s.showPercent));
    KELVORA_READ(r.boolean(QStringLiteral("bluetooth"), s.bluetooth));
    KELVORA_READ(r.boolean(QStringLiteral("alarm"), s.alarm));
    KELVORA_READ(r.boolean(QStringLiteral("navigation"), s.navigation));
    KELVORA_READ(r.boolean(QStringLiteral("lock"), s.lock));
    KELVORA_READ(r.boolean(QStringLiteral("doNotDisturb"), s.doNotDisturb));
    return std::nullopt;
}

// --- controls ---

QJsonObject controlToJson(const core::Control& c)
{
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

std::optional<FieldError> itemsFromJson(const FieldReader& r, QStringList& items)
{
    const QString key = QStringLiteral("items");
    if (!r.has(key))
        return std::nullopt;
    const auto failed = FieldError{r.name(key) + QStringLiteral(": expected an array of strings")};
    if (!r.value(key).isArray())
        return failed;
    items.clear();
    for (const QJsonValue& item : r.value(key).toArray()) {
        if (!item.isString())
            return failed;
        items.append(item.toString());
    }
    return std::nullopt;
}

std::optional<FieldError> pictureFromJson(const FieldReader& r, QByteArray& picture)
{
    const QString key = QStringLiteral("picture");
    if (!r.has(key))
        return std::nullopt;
    const auto failed = FieldError{r.name(key) + QStringLiteral(": expected base64 text")};
    if (!r.value(key).isString())
        return failed;
    auto decoded = QByteArray::fromBase64Encoding(r.value(key).toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return failed;
    picture = std::move(*decoded);
    return std::nullopt;
}

std::optional<FieldError> controlFromJson(const FieldReader& r, core::Control& c)
{
    KELVORA_READ(r.text(QStringLiteral("text"), c.text));
    KELVORA_READ(r.boolean(QStringLiteral("checked"), c.checked));
    KELVORA_READ(r.integer(QStringLiteral("selectedIndex"), c.selectedIndex, -1, kIntMax));
    KELVORA_READ(itemsFromJson(r, c.items));
    KELVORA_READ(pictureFromJson(r, c.picture));
    KELVORA_READ(r.text(QStringLiteral("tag"), c.tag));
    KELVORA_READ(r.boolean(QStringLiteral("enabled"), c.enabled));
    KELVORA_READ(r.boolean(QStringLiteral("visible"), c.visible));
    KELVORA_READ(r.integer(QStringLiteral("minimum"), c.minimum, kIntMin, kIntMax));
    KELVORA_READ(r.integer(QStringLiteral("maximum"), c.maximum, kIntMin, kIntMax));
    if (c.maximum < c.minimum) {
        return FieldError{
            r.name(QStringLiteral("maximum")) +
            QStringLiteral(": expected an integer of at least %1 (the minimum)").arg(c.minimum)};
    }
    KELVORA_READ(r.integer(QStringLiteral("value"), c.value, kIntMin, kIntMax));
    // The control keeps its value in its range; a value left at its default must fit too.
    if (c.value < c.minimum || c.value > c.maximum) {
        return FieldError{r.name(QStringLiteral("value")) +
                          QStringLiteral(": expected an integer %1..%2").arg(c.minimum).arg(c.maximum)};
    }
    return std::nullopt;
}

std::optional<FieldError> controlsFromJson(const FieldReader& r, QMap<QString, core::Control>& controls)
{
    const QString key = QStringLiteral("controls");
    if (!r.has(key))
        return std::nullopt;
    if (!r.value(key).isObject())
        return FieldError{key + QStringLiteral(": expected an object of controls by name")};
    const QJsonObject all = r.value(key).toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QString path = key + u'.' + it.key();
        if (!it.value().isObject())
            return FieldError{path + QStringLiteral(": expected an object")};
        const QJsonObject fields = it.value().toObject();
        core::Control control;
        KELVORA_READ(controlFromJson(FieldReader(fields, path), control));
        controls.insert(it.key(), control);
    }
    return std::nullopt;
}

// --- page lists: each page family registers its own ---

struct SceneListsCodec {
    SceneListsWriter writer;
    SceneListsReader reader;
};

std::vector<SceneListsCodec>& sceneListsCodecs()
{
    static std::vector<SceneListsCodec> codecs;
    return codecs;
}

QJsonObject listsToJson(const core::PageLists& lists)
{
    QJsonObject object;
    for (const SceneListsCodec& codec : sceneListsCodecs())
        codec.writer(lists, object);
    return object;
}

std::optional<FieldError> listsFromJson(const QJsonObject& object, core::PageLists& lists)
{
    core::PageLists read = lists;
    for (const SceneListsCodec& codec : sceneListsCodecs()) {
        if (std::optional<QString> error = codec.reader(object, read, QStringLiteral("lists")))
            return FieldError{*error};
    }
    lists = std::move(read);
    return std::nullopt;
}

// --- the whole scene ---

std::optional<FieldError> objectField(const FieldReader& r, const QString& key, QJsonObject& target)
{
    if (!r.has(key))
        return std::nullopt;
    if (!r.value(key).isObject())
        return FieldError{r.name(key) + QStringLiteral(": expected an object")};
    target = r.value(key).toObject();
    return std::nullopt;
}

std::optional<FieldError> sceneFromJson(const QJsonObject& root, Scene& scene)
{
    const FieldReader r(root, {});
    int version = kSceneVersion;
    KELVORA_READ(r.integer(QStringLiteral("version"), version, kSceneVersion, kSceneVersion));
    if (!r.has(QStringLiteral("pageType")))
        return FieldError{QStringLiteral("pageType: missing (an integer 1..28)")};
    KELVORA_READ(r.integer(QStringLiteral("pageType"), scene.pageType, kFirstPageType, kLastPageType));
    int device = static_cast<int>(scene.device);
    KELVORA_READ(r.integer(QStringLiteral("device"), device, 0, kDeviceModelCount - 1));
    scene.device = static_cast<DeviceModel>(device);

    QJsonObject statusBar;
    KELVORA_READ(objectField(r, QStringLiteral("statusBar"), statusBar));
    KELVORA_READ(statusBarFromJson(FieldReader(statusBar, QStringLiteral("statusBar")), scene.statusBar));
    KELVORA_READ(controlsFromJson(r, scene.controls));
    QJsonObject lists;
    KELVORA_READ(objectField(r, QStringLiteral("lists"), lists));
    KELVORA_READ(listsFromJson(lists, scene.lists));
    return std::nullopt;
}

#undef KELVORA_READ

} // namespace

Scene captureScene(const Workspace& workspace)
{
    Scene scene;
    scene.pageType = workspace.pageType;
    scene.device = workspace.device;
    scene.statusBar = workspace.statusBar;
    for (const QString& name : workspace.form.names())
        scene.controls.insert(name, workspace.form.control(name));
    scene.lists = workspace.lists;
    return scene;
}

void applyScene(Workspace& workspace, const Scene& scene)
{
    workspace.pageType = scene.pageType;
    workspace.statusBar = scene.statusBar;
    workspace.lists = scene.lists;
    workspace.form.clear();
    for (auto it = scene.controls.begin(); it != scene.controls.end(); ++it)
        workspace.form.setControl(it.key(), it.value());
    // The scene's device wins over whatever its controls say the combo box holds.
    workspace.form.setSelectedIndex(kDeviceComboName, static_cast<int>(scene.device));
    workspace.device = scene.device;
    workspace.designSize = designSize(scene.device);
    resizeLayers(workspace);
    if (scene.pageType == kCallScreenPageType)
        prepareWallpaper(workspace, workspace.pictures().picture(kDefaultWallpaperPath));
}

QByteArray sceneToJson(const Scene& scene)
{
    QJsonObject controls;
    for (auto it = scene.controls.begin(); it != scene.controls.end(); ++it)
        controls.insert(it.key(), controlToJson(it.value()));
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

SceneParse parseScene(const QByteArray& json)
{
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
    if (const auto failed = sceneFromJson(document.object(), scene))
        return {std::nullopt, failed->message};
    return {scene, {}};
}

SceneParse readSceneFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1: %2").arg(path, file.errorString())};
    // Read one byte past the limit: enough to know, never the whole of a huge file.
    const QByteArray bytes = file.read(kMaxSceneBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("%1: %2").arg(path, file.errorString())};
    SceneParse parsed = parseScene(bytes);
    if (!parsed.scene)
        parsed.error = path + QStringLiteral(": ") + parsed.error;
    return parsed;
}

void registerSceneLists(SceneListsWriter writer, SceneListsReader reader)
{
    if (writer && reader)
        sceneListsCodecs().push_back({writer, reader});
}

} // namespace kelvora::screen
