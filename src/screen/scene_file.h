// Scene files: a page's whole state (page type, device model, status bar, controls, page
// lists, pictures) as JSON, so a screen can be saved, shared and rendered again headless.
#pragma once

#include "core/form.h"
#include "core/page_lists.h"
#include "core/status_bar_settings.h"
#include "screen/device.h"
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
    core::PageLists lists;

    bool operator==(const Scene&) const = default;
};

// The workspace's page state.
Scene captureScene(const Workspace& workspace);

// Makes the scene the workspace's page: page type, device model (the device combo box
// selects it), status bar, controls (replacing all others), lists; sizes the layers and,
// on the incoming-call screen, prepares the default wallpaper. Does not compose.
void applyScene(Workspace& workspace, const Scene& scene);

// The scene as indented JSON. Each control lists only the fields that differ from a fresh
// control; pictures are base64 text in "picture".
QByteArray sceneToJson(const Scene& scene);

struct SceneParse {
    std::optional<Scene> scene;
    QString error; // one line naming the field, when scene is empty
};

// Reads a scene. Unknown fields are ignored; a field of the wrong type or out of range is an
// error naming it ("statusBar.batteryLevel: expected an integer 0..100"). Missing fields
// keep their defaults; only "pageType" is required.
SceneParse parseScene(const QByteArray& json);

// parseScene of a file, refusing files larger than kMaxSceneBytes without reading them.
SceneParse readSceneFile(const QString& path);

// Page lists in scene files. Each page family that owns lists hands in how they are written
// into and read from the scene's "lists" object, once at start-up (the page libraries sit
// above this one). A reader returns a one-line error naming the bad field, and then leaves
// the lists as they were.
using SceneListsWriter = void (*)(const core::PageLists& lists, QJsonObject& object);
using SceneListsReader = std::optional<QString> (*)(const QJsonObject& object, core::PageLists& lists,
                                                    const QString& path);
void registerSceneLists(SceneListsWriter writer, SceneListsReader reader);

} // namespace kelvora::screen
