// The workspace: resources, model state and layers of the running program.
#include "screen/workspace.h"

#include "draw/canvas_bitmaps.h"
#include "draw/emoji_markup.h"
#include "resources/archive_file.h"
#include "screen/page_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvora::screen {

Layers makeLayers(const LayerSizes& sizes)
{
    const auto make = [](QSize size) {
        return size.height() > 0 && size.width() > 0 ? draw::createCanvasBitmap(size.width(), size.height())
                                                     : QImage();
    };
    return {make(sizes.bars), make(sizes.page), make(sizes.input)};
}

Workspace::Workspace(PageCatalogue catalogue, std::unique_ptr<core::Clock> clock, std::uint64_t seed)
    : random(seed), catalogue_(std::move(catalogue)), clock_(std::move(clock)),
      archive_(std::make_unique<resources::ResourceArchive>()),
      pictures_(std::make_unique<resources::PictureCache>(*archive_)),
      emoji_(std::make_unique<draw::EmojiSets>(draw::EmojiSets::load(*pictures_)))
{
    addMissingPageData();
}

void Workspace::addMissingPageData()
{
    for (const PageDataKind* kind : catalogue_.dataKinds())
        data.get(*kind);
}

Workspace::~Workspace() = default;

resources::ResourceArchive::LoadOutcome Workspace::loadPageArchive(const QByteArray& bytes)
{
    // The cache and the emoji sets hold pictures of the old archive: drop them first.
    emoji_.reset();
    pictures_.reset();
    const auto outcome = archive_->loadFromMemory(bytes);
    pictures_ = std::make_unique<resources::PictureCache>(*archive_);
    emoji_ = std::make_unique<draw::EmojiSets>(draw::EmojiSets::load(*pictures_));
    return outcome;
}

PageContext Workspace::context()
{
    return PageContext{
        .pageType = pageType,
        .module = module(),
        .device = device,
        .layers = layerSizes,
        .form = form,
        .data = data,
        .statusBar = statusBar,
        .archive = *archive_,
        .pictures = *pictures_,
        .fonts = fonts_,
        .random = random,
        .emoji = emoji_.get(),
        .scroll = form.value(kScrollBarName),
        .caches = caches_.get(),
    };
}

void resizeLayers(Workspace& workspace, bool barsKnown)
{
    LayerSizes sizes;
    // Before the first choice the layers have a module's default sizes.
    static const PageModule kNoPage;
    const PageModule& module = workspace.module() ? *workspace.module() : kNoPage;
    if (!workspace.designSize.isEmpty()) {
        sizes = layerSizes(module.barsHeight, module.inputBar.height, workspace.device);
        // Without a device choice the bars get no height of their own and the page takes it
        // (the wallpaper page keeps its fixed bars).
        if (!barsKnown && !module.usesWallpaper()) {
            sizes.page.rheight() += sizes.bars.height();
            sizes.bars.setHeight(0);
        }
        for (QSize* size : {&sizes.bars, &sizes.page, &sizes.input})
            size->setHeight(qMax(0, size->height()));
    }
    workspace.layerSizes = sizes;
    workspace.layers = makeLayers(sizes);
}

void prepareWallpaper(Workspace& workspace, const QImage& picture)
{
    const auto mode = workspace.form.checked(kWallpaperSharpName) ? draw::WallpaperMode::Sharp
                                                                  : draw::WallpaperMode::Blurred;
    workspace.wallpaper = draw::prepareWallpaper(picture, mode, workspace.designSize,
                                                 workspace.layerSizes.bars, workspace.layerSizes.page);
}

std::unique_ptr<Workspace> createWorkspace(WorkspaceSetup setup, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    auto workspace = std::make_unique<Workspace>(std::move(setup.catalogue), std::move(setup.clock), setup.seed);
    const QDir data(setup.dataDirectory);

    QString fontError;
    if (!workspace->fonts().loadCarriedFonts(data.filePath(QStringLiteral("fonts")), &fontError))
        return fail(fontError);

    const QString archivePath = data.filePath(QStringLiteral("page.rdb"));
    QString archiveError;
    const std::optional<QByteArray> bytes = resources::readArchiveFile(archivePath, archiveError);
    if (!bytes)
        return fail(archiveError);
    const auto outcome = workspace->loadPageArchive(*bytes);
    const QString refusal = resources::archiveRefusal(archivePath, outcome, workspace->archive().count());
    if (!refusal.isEmpty())
        return fail(refusal);
    return workspace;
}

} // namespace kelvora::screen
