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

void prepareLayer(QImage& layer, QSize pixels, qreal scale)
{
    if (pixels.isEmpty()) {
        layer = QImage();
        return;
    }
    // A layer of the right size and format is reused and only cleared; otherwise a new bitmap is
    // made.
    if (layer.size() != pixels || layer.format() != QImage::Format_ARGB32_Premultiplied)
        layer = draw::createCanvasBitmap(pixels.width(), pixels.height());
    else
        layer.fill(Qt::transparent);
    // The ratio lets drawers use design coordinates on a layer made at device pixels.
    if (!layer.isNull())
        layer.setDevicePixelRatio(scale);
}

Layers makeLayers(const LayerSizes& sizes, qreal scale)
{
    const LayerSizes pixels = layerPixelSizes(sizes, scale);
    Layers layers;
    prepareLayer(layers.bars, pixels.bars, scale);
    prepareLayer(layers.page, pixels.page, scale);
    prepareLayer(layers.input, pixels.input, scale);
    return layers;
}

std::shared_ptr<const PageArchive> makePageArchive(const QByteArray& bytes,
                                                   resources::ResourceArchive::LoadOutcome* outcome)
{
    auto made = std::make_shared<PageArchive>();
    // The archive is returned even when loading fails; callers judge the outcome themselves.
    const auto loaded = made->archive.loadFromMemory(bytes);
    if (outcome)
        *outcome = loaded;
    // The emoji sets come from this archive's own pictures, so each archive carries its own.
    made->emoji = draw::EmojiSets::load(made->pictures);
    return made;
}

Workspace::Workspace(PageCatalogue catalogue, std::unique_ptr<core::Clock> clock, std::uint64_t seed)
    : random(seed), catalogue_(std::move(catalogue)), clock_(std::move(clock)),
      pageArchive_(makePageArchive({}))
{
    addMissingPageData();
}

void Workspace::addMissingPageData()
{
    // Each data kind the catalogue lists is asked of `data` once; the results are not kept.
    for (const PageDataKind* kind : catalogue_.dataKinds())
        data.get(*kind);
}

Workspace::~Workspace() = default;

resources::ResourceArchive::LoadOutcome Workspace::loadPageArchive(const QByteArray& bytes)
{
    // A fresh archive with its own cache: pictures decoded from the old one are dropped with
    // it (unless another workspace still shares it).
    resources::ResourceArchive::LoadOutcome outcome{};
    pageArchive_ = makePageArchive(bytes, &outcome);
    return outcome;
}

PageContext Workspace::context()
{
    // The archive, pictures and emoji fields refer into the archive held now; contexts made before
    // loadPageArchive still refer to the old one, so make them again after it.
    return PageContext{
        .pageType = pageType,
        .module = module(),
        .device = device,
        .layers = layerSizes,
        .form = form,
        .data = data,
        .statusBar = statusBar,
        .archive = pageArchive_->archive,
        .pictures = pageArchive_->pictures,
        .fonts = fonts_,
        .random = random,
        .emoji = &pageArchive_->emoji,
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
    // Without a design size `sizes` keeps its default, and the layers are made from it.
    if (!workspace.designSize.isEmpty()) {
        sizes = layerSizes(module.barsHeight, module.inputBar.height, workspace.device);
        // Without a device choice the bars get no height of their own and the page takes it,
        // unless the page's bars are fixed.
        if (!barsKnown && !module.barsWithoutDevice) {
            // Worked: bars 128 and page 1008 become bars 0 and page 1136; the layers' total height
            // stays the same.
            sizes.page.rheight() += sizes.bars.height();
            sizes.bars.setHeight(0);
        }
        // A module whose heights exceed the device's could leave a negative height; each is
        // clamped to 0.
        for (QSize* size : {&sizes.bars, &sizes.page, &sizes.input})
            size->setHeight(qMax(0, size->height()));
    }
    workspace.layerSizes = sizes;
    workspace.layers = makeLayers(sizes, deviceScale(workspace.device));
}

std::shared_ptr<const PageArchive> loadInstalledPageArchive(const QString& dataDirectory, QString* error)
{
    // Returns null from the caller and writes `error` only when the caller gave one.
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    const QString archivePath = QDir(dataDirectory).filePath(QStringLiteral("page.rdb"));
    QString archiveError;
    const std::optional<QByteArray> bytes = resources::readArchiveFile(archivePath, archiveError);
    if (!bytes)
        return fail(archiveError);
    resources::ResourceArchive::LoadOutcome outcome{};
    auto archive = makePageArchive(*bytes, &outcome);
    // A non-empty text means the archive is refused; it is judged from the load outcome and the
    // entry count.
    const QString refusal = resources::archiveRefusal(archivePath, outcome, archive->archive.count());
    if (!refusal.isEmpty())
        return fail(refusal);
    return archive;
}

std::unique_ptr<Workspace> createWorkspace(WorkspaceSetup setup, QString* error)
{
    auto workspace =
        std::make_unique<Workspace>(std::move(setup.catalogue), std::move(setup.clock), setup.seed);
    // Fonts given in the setup are copied; otherwise they are loaded from "fonts" under the data
    // directory, and a failure returns null with the error set by loadCarriedFonts.
    if (setup.fonts) {
        workspace->fonts() = *setup.fonts;
    } else {
        const QString fontsDirectory = QDir(setup.dataDirectory).filePath(QStringLiteral("fonts"));
        if (!workspace->fonts().loadCarriedFonts(fontsDirectory, error))
            return nullptr;
    }
    // A given archive is shared as it is; otherwise "page.rdb" is read from the data directory,
    // and a missing or refused archive returns null.
    std::shared_ptr<const PageArchive> archive = setup.pageArchive
                                                     ? std::move(setup.pageArchive)
                                                     : loadInstalledPageArchive(setup.dataDirectory, error);
    if (!archive)
        return nullptr;
    workspace->sharePageArchive(std::move(archive));
    return workspace;
}

} // namespace kelvora::screen
