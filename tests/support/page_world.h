// The page tests' world: the program's page catalogue over a workspace with a fixed clock and
// seed, the carried fonts and an archive of pieces a test makes in code (or the built one),
// the page layer drawn by the pipeline itself, and the page catalogue as test cases.
#pragma once

#include "core/prompter.h"
#include "screen/page_catalogue.h"
#include "screen/page_context.h"
#include "screen/page_module.h"
#include "screen/workspace.h"
#include "support/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {

// Named pictures: the contents of an archive a test makes.
using Pieces = std::vector<std::pair<QString, QImage>>;

// An archive of the pieces, each stored as PNG.
QByteArray archiveOf(const Pieces& pieces);

// The 99 avatars "头像\face (n).jpg" as 40 x 40 solids of qRgb(2n, 90, 200).
Pieces solidAvatars();

// The program's page catalogue, made once.
const screen::PageCatalogue& programPages();

// The three two-pixels-a-point device models, smallest first: pixel probes in design pixels
// hold on their pictures as they are.
inline const std::vector<screen::DeviceModel> kAllDevices{
    screen::DeviceModel::IPhone4, screen::DeviceModel::IPhone5, screen::DeviceModel::IPhone6};

// A workspace over the program's pages with the fixed clock, `seed`, the carried fonts and
// `archive` as its page archive (none when empty), on no page yet.
std::unique_ptr<screen::Workspace> pageWorkspace(const QByteArray& archive = {}, std::uint64_t seed = 3);

// Makes `pageType` the workspace's page on `device` directly, as a scene does: no set-up, no
// compose; the layers sized for the page.
void placePage(screen::Workspace& workspace, int pageType,
               screen::DeviceModel device = screen::DeviceModel::IPhone6);

// Makes `pageType` current on device model `device` (0..2) as the program does: chosen on the
// home page, or, for a page reached only from another page's editor, that page chosen first
// and then shown in its place. Composes.
void choosePage(screen::Workspace& workspace, int pageType, int device, core::Prompter& prompter);

// A workspace over the installed data (fonts, page.rdb) with the fixed clock and `seed`; null
// with the reason in `error` when the data cannot load.
std::unique_ptr<screen::Workspace> installedWorkspace(std::uint64_t seed, QString& error);

// The page layer as the pipeline draws it for the workspace's page, on white: moved by the
// scroll position `scroll` for pages the pipeline moves. `height`, when given, receives the
// page's content height.
QImage drawPageLayer(screen::Workspace& workspace, int scroll = 0, int* height = nullptr);

// The workspace composed again whole; its page layer.
const QImage& composedPage(screen::Workspace& workspace);

// What a page's renderer reads, without the page's set-up: a workspace (seed 7) over an
// archive of pieces a test makes, its form, lists, status bar and random source open to the
// test.
class PageWorld {
    std::unique_ptr<screen::Workspace> workspace_; // first: the references below point into it

public:
    explicit PageWorld(Pieces pieces = {});
    virtual ~PageWorld();
    PageWorld(const PageWorld&) = delete;
    PageWorld& operator=(const PageWorld&) = delete;

    // Adds a piece to the archive; before the first context() or render().
    void add(const QString& name, const QImage& picture);
    void add(const QString& name, int width, int height, QRgb colour)
    {
        add(name, solid(width, height, colour));
    }

    // The context of `module` on `device` at scroll position `scroll`, as a renderer sees it
    // outside the preview: no emoji sets, no remembered measures, no backdrop.
    screen::PageContext context(const screen::PageModule& module,
                                screen::DeviceModel device = screen::DeviceModel::IPhone6, int scroll = 0);
    screen::PageContext context(int pageType, screen::DeviceModel device = screen::DeviceModel::IPhone6,
                                int scroll = 0);

    // The page layer of `module` as the pipeline draws it (see drawPageLayer).
    QImage render(const screen::PageModule& module, screen::DeviceModel device = screen::DeviceModel::IPhone6,
                  int scroll = 0, int* height = nullptr);

    screen::Workspace& workspace();

    core::Form& form;
    screen::PageDataStore& data;
    core::StatusBarSettings& statusBar;
    core::Random& random;

private:
    void load();

    Pieces pieces_;
    bool loaded_ = false;
};

// The names of the pieces asked of a page archive: the built page.rdb, loaded with every
// lookup recorded, for a workspace to draw from.
class RecordingArchive {
public:
    // Null, with the reason in `error`, when page.rdb cannot be read.
    static std::unique_ptr<RecordingArchive> overBuiltArchive(QString& error);

    const std::shared_ptr<const screen::PageArchive>& archive() const { return archive_; }
    // The names asked for so far.
    std::set<QString> asked() const;
    // The names asked for that the archive does not hold.
    std::vector<QString> missing() const;

private:
    struct Asked {
        std::mutex lock; // the archive is asked from whichever thread draws
        std::set<QString> names;
    };
    std::shared_ptr<const screen::PageArchive> archive_;
    std::shared_ptr<Asked> asked_ = std::make_shared<Asked>();
};

// The catalogue's pages as GoogleTest parameters: one case per module, named by its page type.
std::vector<const screen::PageModule*> cataloguePages();
// The modules of the catalogue that keep lists (pages of one family each with their own set-up).
std::vector<const screen::PageModule*> catalogueListPages();
struct PageName {
    template <class ParamType> std::string operator()(const ParamType& info) const
    {
        return "page" + std::to_string(info.param->pageType);
    }
};

} // namespace kelvora::test
