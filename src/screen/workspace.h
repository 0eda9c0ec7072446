// Workspace: the state of the running program that every page, editor handler and export
// reads: the page modules, page type, device model, controls, page lists, status bar,
// settings, the page archive with its decoded pictures, fonts, emoji, the random source, the
// clock and the three drawing layers.
#pragma once

#include "core/clock.h"
#include "core/form.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "core/status_bar_settings.h"
#include "draw/emoji_markup.h"
#include "resources/font_table.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "screen/device.h"
#include "screen/page_catalogue.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/render_caches.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kelvora::screen {

// The three drawing layers, ARGB32_Premultiplied, each the size LayerSizes gives it. A layer
// of height 0 does not exist: its image is null.
struct Layers {
    QImage bars;  // L1
    QImage page;  // L2
    QImage input; // L3
};

// Fully transparent layers of these sizes (null where a side is 0 or less), drawn at `scale`
// output pixels per design pixel: the images are layerPixelSizes large and carry `scale` as
// their device pixel ratio, so every drawing call still works in design pixels.
Layers makeLayers(const LayerSizes& sizes, qreal scale = 1.0);

// Makes `layer` a fully transparent layer of `size` design pixels at `scale` (the size in
// output pixels given), reusing its memory when it already has that size; null for an
// empty size.
void prepareLayer(QImage& layer, QSize pixels, qreal scale);

// The names of the controls the pipeline itself reads and writes.
inline const QString kDeviceComboName = QStringLiteral("组合框10");
inline const QString kScrollBarName = QStringLiteral("Scroll");
inline const QString kEditorTabsName = QStringLiteral("选择夹3");

// The main window's own buttons and label beside the editors ("预览生成", the two exports, the
// status bar and settings buttons, the label over the editors). They are the program's, not
// the page's: the program keeps them out of the Form, so neither undo steps nor scene files
// hold them, and a scene naming them (an older program wrote them) is read without them.
inline const QStringList kShellWidgetNames = {
    QStringLiteral("Draw"),   QStringLiteral("按钮6"),  QStringLiteral("按钮22"),
    QStringLiteral("按钮19"), QStringLiteral("按钮35"), QStringLiteral("标签94"),
};
// The main window's widgets whose value is the page's (the device model, the scroll position,
// the editor shown) but whose enabled and visible state is the program's: a scene neither
// keeps nor sets that state.
inline const QStringList kShellValueControls = {kDeviceComboName, kScrollBarName, kEditorTabsName};

// A page archive with its decoded pictures and emoji sets. Never changed once made (the cache
// only fills, under its own lock), so workspaces drawing in several threads can share one
// and decode each piece once between them.
struct PageArchive {
    resources::ResourceArchive archive;
    resources::PictureCache pictures{archive};
    draw::EmojiSets emoji;
};

// The archive in `bytes` with a fresh picture cache and emoji sets over it; `outcome`, when
// given, says how much of the archive could be read.
std::shared_ptr<const PageArchive>
makePageArchive(const QByteArray& bytes, resources::ResourceArchive::LoadOutcome* outcome = nullptr);

class Workspace {
public:
    // The workspace offers the pages of `catalogue`; it holds empty lists for each of their
    // families from the start.
    explicit Workspace(PageCatalogue catalogue,
                       std::unique_ptr<core::Clock> clock = std::make_unique<core::SystemClock>(),
                       std::uint64_t seed = 1);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Replaces the page archive with the archive in `bytes` and starts a fresh picture cache
    // and emoji sets over it (pictures decoded from the old archive are dropped).
    resources::ResourceArchive::LoadOutcome loadPageArchive(const QByteArray& bytes);
    // Draws from `archive`, loaded once for several workspaces, from now on.
    void sharePageArchive(std::shared_ptr<const PageArchive> archive) { pageArchive_ = std::move(archive); }
    const std::shared_ptr<const PageArchive>& pageArchive() const { return pageArchive_; }
    const resources::ResourceArchive& archive() const { return pageArchive_->archive; }
    const resources::PictureCache& pictures() const { return pageArchive_->pictures; }
    const draw::EmojiSets* emoji() const { return &pageArchive_->emoji; }

    resources::FontTable& fonts() { return fonts_; }
    const resources::FontTable& fonts() const { return fonts_; }

    const core::Clock& clock() const { return *clock_; }
    void setClock(std::unique_ptr<core::Clock> clock) { clock_ = std::move(clock); }

    const PageCatalogue& catalogue() const { return catalogue_; }
    // The current page type's module; null before the first choice.
    const PageModule* module() const { return catalogue_.find(pageType); }
    // Makes sure every family of the catalogue has its (empty) lists in `data`.
    void addMissingPageData();

    // What a renderer reads. The scroll position is the "Scroll" control's value.
    PageContext context();

    int pageType = 0; // 0 until the first page is chosen, then 1..28
    DeviceModel device = DeviceModel::IPhone6;
    QSize designSize;      // the screen size of the device model; empty before the first choice
    LayerSizes layerSizes; // all empty before the first choice
    Layers layers;
    // Buffers the export draws into, kept between exports: fresh buffers of a screen's size
    // cost more in first-touch page faults than composing the whole screen does.
    Layers exportLayers;
    QImage exportPicture;

    core::Form form;            // the main editor's controls
    core::Form statusBarWindow; // the status-bar settings window's controls: its names
                                // ("组合框1", …) repeat names of the main editor
    PageDataStore data;         // each page family's lists
    core::StatusBarSettings statusBar;
    core::SettingsStore settings;
    core::Random random;

    // Remembered measures and decoded pictures of the renderers (see RenderCaches).
    RenderCaches& caches() { return *caches_; }

private:
    PageCatalogue catalogue_;
    std::unique_ptr<RenderCaches> caches_ = std::make_unique<RenderCaches>();
    std::unique_ptr<core::Clock> clock_;
    std::shared_ptr<const PageArchive> pageArchive_;
    resources::FontTable fonts_;
};

// Re-creates the layers for the workspace's page module and `designSize`: L1 as high as the
// module's bars (0 when `barsKnown` is false, which is what a device combo box without a
// selection leaves, unless the module's bars keep their height without one), L3 by the page's
// input bar, L2 the rest. Heights below 0 count as 0 (no layer).
void resizeLayers(Workspace& workspace, bool barsKnown = true);

struct WorkspaceSetup {
    QString dataDirectory; // share/kelvora: page.rdb and fonts/
    std::unique_ptr<core::Clock> clock = std::make_unique<core::SystemClock>();
    std::uint64_t seed = 1;
    PageCatalogue catalogue; // the pages the workspace offers
    // For workspaces made by the dozen (batch rendering): a page archive already loaded,
    // used instead of reading page.rdb, and fonts the calling thread loaded, copied instead
    // of loading the carried fonts (the copy shares their faces, so it is used in that thread
    // only).
    std::shared_ptr<const PageArchive> pageArchive;
    const resources::FontTable* fonts = nullptr;
};

// The page archive of <data>/page.rdb, or an empty one when there is no such file. Null, with
// a one-line reason in `error`, when the file cannot be read or is not an archive.
std::shared_ptr<const PageArchive> loadInstalledPageArchive(const QString& dataDirectory,
                                                            QString* error = nullptr);

// A workspace over the program's installed data: fonts from <data>/fonts and the page archive
// from <data>/page.rdb, unless the setup brings them. Returns null, with a one-line reason in
// `error`, when the carried fonts cannot be loaded or page.rdb is missing, unreadable, damaged
// or empty (the rule of resources::archiveRefusal): pages drawn without their pictures would
// pass for real ones.
std::unique_ptr<Workspace> createWorkspace(WorkspaceSetup setup, QString* error = nullptr);

} // namespace kelvora::screen
