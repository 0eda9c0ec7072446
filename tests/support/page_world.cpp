// The page tests' world.
#include "support/page_world.h"

#include "core/clock.h"
#include "pages/page_list.h"
#include "resources/data_paths.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "support/test_support.h"
#include "unit/draw/text_fixture.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <iterator>

namespace kelvora::test {

QByteArray archiveOf(const Pieces& pieces)
{
    resources::ArchiveWriter writer;
    // Pieces go in list order, and each picture is PNG-encoded whatever extension its name
    // carries.
    for (const auto& [name, picture] : pieces)
        writer.add(name, pngOf(picture));
    return writer.toBytes();
}

Pieces solidAvatars()
{
    Pieces avatars;
    // Red is 2n, from 2 to 198, so each avatar has its own colour and a pixel probe can tell which
    // one was drawn.
    for (int n = 1; n <= 99; ++n)
        avatars.emplace_back(QStringLiteral("头像\\face (%1).jpg").arg(n),
                             solid(40, 40, qRgb(2 * n, 90, 200)));
    return avatars;
}

const screen::PageCatalogue& programPages()
{
    // A function-local static, built on the first call and shared by every later caller.
    static const screen::PageCatalogue catalogue = pages::pageCatalogue();
    return catalogue;
}

std::unique_ptr<screen::Workspace> pageWorkspace(const QByteArray& archive, std::uint64_t seed)
{
    auto workspace = std::make_unique<screen::Workspace>(
        programPages(), std::make_unique<core::FixedClock>(fixedNow()), seed);
    // An empty archive is not loaded at all, so the workspace has no page archive.
    if (!archive.isEmpty())
        workspace->loadPageArchive(archive);
    // The carried test fonts replace the workspace's fonts after construction and after any
    // archive load.
    workspace->fonts() = draw::test::carriedFonts();
    return workspace;
}

void placePage(screen::Workspace& workspace, int pageType, screen::DeviceModel device)
{
    workspace.pageType = pageType;
    workspace.device = device;
    // The design size follows the device and is set before resizeLayers sizes the layers.
    workspace.designSize = screen::designSize(device);
    screen::resizeLayers(workspace);
}

void choosePage(screen::Workspace& workspace, int pageType, int device, core::Prompter& prompter)
{
    // The device model is written to the settings as its number first, so it is already stored
    // when either branch switches the page.
    workspace.settings.write(screen::kConfigSection, screen::kDeviceModelKey, QString::number(device));
    const screen::PageModule* module = workspace.catalogue().find(pageType);
    // This branch handles a page that cannot be chosen but names an editor page. The editor page
    // is switched to first, then this page type replaces it, the device model is applied and
    // everything is composed again. An unknown page type (no module) goes straight to switchPage.
    if (module && !module->choosable && module->editorOf != 0) {
        screen::switchPage(workspace, module->editorOf, prompter);
        workspace.pageType = pageType;
        screen::applyDeviceModel(workspace);
        screen::compose(workspace, screen::ComposeMode::All);
        return;
    }
    screen::switchPage(workspace, pageType, prompter);
}

std::unique_ptr<screen::Workspace> installedWorkspace(std::uint64_t seed, QString& error)
{
    screen::WorkspaceSetup setup;
    setup.catalogue = programPages();
    setup.dataDirectory = resources::dataDirectory();
    setup.clock = std::make_unique<core::FixedClock>(fixedNow());
    setup.seed = seed;
    // The setup is moved into createWorkspace, which writes the reason into `error` when it
    // returns null.
    return screen::createWorkspace(std::move(setup), &error);
}

QImage drawPageLayer(screen::Workspace& workspace, int scroll, int* height)
{
    // The scroll bar holds the position the pipeline reads; its range is what a page of that
    // length would have set.
    workspace.form.setRange(screen::kScrollBarName, 0, std::max(scroll, 0));
    // The range is set before the value so the value lies inside it; a negative scroll gives the
    // range 0..0.
    workspace.form.setValue(screen::kScrollBarName, scroll);
    screen::Layers layers;
    // A fresh white picture of the workspace's page-layer size is the only layer handed to
    // drawLayers, in Page mode.
    layers.page = QImage(workspace.layerSizes.page, QImage::Format_ARGB32_Premultiplied);
    layers.page.fill(Qt::white);
    screen::drawLayers(workspace, layers, draw::SmoothingMode::AntiAlias, screen::ComposeMode::Page);
    if (height) {
        // The pipeline keeps the content height only as the scroll range it sets; the
        // renderer's own answer, for pages shorter than their layer too.
        const screen::PageModule* module = workspace.module();
        // The renderer runs a second time on a 1 x 1 scratch picture purely for its return value;
        // the height is 0 when there is no module or no renderer.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        draw::Graphics graphics(scratch);
        screen::PageContext context = workspace.context();
        context.scroll = scroll;
        *height = module && module->renderer ? module->renderer(graphics, context) : 0;
    }
    return layers.page;
}

const QImage& composedPage(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::All);
    // Returns a reference into the workspace's own layer, so it changes with the next compose and
    // lives only as long as the workspace.
    return workspace.layers.page;
}

// Members initialise in declaration order, so workspace_ exists before the references into it are
// bound; the seed is 7 and no archive is loaded yet.
PageWorld::PageWorld(Pieces pieces)
    : workspace_(pageWorkspace({}, 7)), form(workspace_->form), data(workspace_->data),
      statusBar(workspace_->statusBar), random(workspace_->random), pieces_(std::move(pieces))
{
}

PageWorld::~PageWorld() = default;

void PageWorld::add(const QString& name, const QImage& picture)
{
    pieces_.emplace_back(name, picture);
    // Clearing loaded_ makes the next load rebuild the archive from every piece, including this
    // one.
    loaded_ = false;
}

void PageWorld::load()
{
    // The archive is built from all of pieces_ and loaded once, and not again until another add.
    if (!loaded_)
        workspace_->loadPageArchive(archiveOf(pieces_));
    loaded_ = true;
}

screen::Workspace& PageWorld::workspace()
{
    load();
    return *workspace_;
}

screen::PageContext PageWorld::context(const screen::PageModule& module, screen::DeviceModel device,
                                       int scroll)
{
    // Forwards by page type; nothing else of the module is read.
    return context(module.pageType, device, scroll);
}

screen::PageContext PageWorld::context(int pageType, screen::DeviceModel device, int scroll)
{
    load();
    placePage(*workspace_, pageType, device);
    screen::PageContext context = workspace_->context();
    context.scroll = scroll;
    // Emoji sets and remembered measures are dropped, so the renderer sees the context it would
    // have outside the preview.
    context.emoji = nullptr;
    context.caches = nullptr;
    return context;
}

QImage PageWorld::render(const screen::PageModule& module, screen::DeviceModel device, int scroll,
                         int* height)
{
    load();
    placePage(*workspace_, module.pageType, device);
    return drawPageLayer(*workspace_, scroll, height);
}

std::unique_ptr<RecordingArchive> RecordingArchive::overBuiltArchive(QString& error)
{
    QFile file(QDir(buildShareDir()).filePath(QStringLiteral("page.rdb")));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return nullptr;
    }
    auto recording = std::unique_ptr<RecordingArchive>(new RecordingArchive);
    auto made = std::make_shared<screen::PageArchive>();
    // A partly read archive counts as a failure, and so does a complete one with no entries.
    if (made->archive.loadFromMemory(file.readAll()) != resources::ResourceArchive::LoadOutcome::Complete ||
        made->archive.count() == 0) {
        error = file.fileName() + QStringLiteral(" is not a whole archive");
        return nullptr;
    }
    // Recorded from the emoji sets on: they are pieces the pages draw as much as any other.
    made->archive.observeLookups([asked = recording->asked_](const QString& path) {
        const std::lock_guard<std::mutex> locked(asked->lock);
        asked->names.insert(path);
    });
    made->emoji = draw::EmojiSets::load(made->pictures);
    recording->archive_ = std::move(made);
    return recording;
}

std::set<QString> RecordingArchive::asked() const
{
    // A copy taken under the lock, so callers can read it while drawing threads go on adding
    // names.
    const std::lock_guard<std::mutex> locked(asked_->lock);
    return asked_->names;
}

std::vector<QString> RecordingArchive::missing() const
{
    std::vector<QString> names;
    for (const QString& name : asked()) { // a copy: looking a name up records it again
        if (!archive_->archive.find(name))
            names.push_back(name);
    }
    return names;
}

std::vector<const screen::PageModule*> cataloguePages()
{
    return programPages().modules();
}

std::vector<const screen::PageModule*> catalogueListPages()
{
    std::vector<const screen::PageModule*> pages;
    // Keeps only modules with list data (data != nullptr), in catalogue order.
    std::copy_if(programPages().modules().begin(), programPages().modules().end(), std::back_inserter(pages),
                 [](const screen::PageModule* module) { return module->data != nullptr; });
    return pages;
}

} // namespace kelvora::test
