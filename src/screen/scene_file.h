// Scene files: a page's whole state (page type, device model, status bar, controls, page
// lists, pictures) as JSON, so a screen can be saved, shared and rendered again headless.
#pragma once

#include "core/form.h"
#include "core/status_bar_settings.h"
#include "screen/device.h"
#include "screen/page_catalogue.h"
#include "screen/page_data.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

namespace kelvora::screen {

// Scene files larger than this are refused before they are parsed.
constexpr qint64 kMaxSceneBytes = 64 * 1024 * 1024;
constexpr int kSceneVersion = 1;

struct Scene {
    int pageType = 1;
    DeviceModel device = DeviceModel::IPhone6;
    core::StatusBarSettings statusBar;
    QMap<QString, core::Control> controls; // by name
    PageDataStore lists;                   // the lists of the families the scene holds

    bool operator==(const Scene&) const = default;
};

// The workspace's page state.
Scene captureScene(const Workspace& workspace);

// What becomes of the controls a scene does not name.
enum class UnnamedControls {
    Cleared, // they go: the scene is the whole Form
    Kept,    // they stay as they are: the editor's own labels and boxes, which a scene written
             // without a window (kelvora-cli scene) does not hold
};

// Makes the scene the workspace's page: page type, device model (the device combo box
// selects it), status bar, controls, lists; sizes the layers. Does not compose.
void applyScene(Workspace& workspace, const Scene& scene, UnnamedControls unnamed = UnnamedControls::Cleared);

// The scene as indented JSON. Each control lists only the fields that differ from a fresh
// control; pictures are base64 text in "picture".
QByteArray sceneToJson(const Scene& scene);

struct SceneParse {
    std::optional<Scene> scene;
    QString error; // one line naming the field, when scene is empty
};

// Reads a scene of one of the catalogue's page types, with the lists of the catalogue's
// families. Unknown fields are ignored; a field of the wrong type or out of range is an
// error naming it ("statusBar.batteryLevel: expected an integer 0..100"). Missing fields
// keep their defaults; only "pageType" is required.
SceneParse parseScene(const QByteArray& json, const PageCatalogue& catalogue);

// parseScene of a file, refusing files larger than kMaxSceneBytes without reading them.
SceneParse readSceneFile(const QString& path, const PageCatalogue& catalogue);

} // namespace kelvora::screen
