// Shared by the workspace, pipeline, page-switch, scene and export tests: a workspace over an
// archive of solid pieces with a fixed clock and seed, on the program's pages or on pages
// whose renderer a test supplies.
#pragma once

#include "core/clock.h"
#include "pages/page_list.h"
#include "resources/resource_archive.h"
#include "screen/workspace.h"
#include "support/pictures.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace kelvora::screen::fixture {

using kelvora::test::fixedNow;
using kelvora::test::rawPixel;

inline QByteArray solidPng(QSize size, QColor colour)
{
    return kelvora::test::pngOf(kelvora::test::solid(size.width(), size.height(), colour.rgba()));
}

inline QByteArray archiveOf(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    resources::ArchiveWriter writer;
    for (const auto& [name, bytes] : entries)
        writer.add(name, bytes);
    return writer.toBytes();
}

// The program's page modules.
inline const PageCatalogue& programPages()
{
    static const PageCatalogue catalogue = pages::pageCatalogue();
    return catalogue;
}

// What a test puts in place of a page's own functions (null: none).
struct PageHooks {
    PageRenderer renderer = nullptr;
    PageSetUp setUp = nullptr;
    PageListsClear clearLists = nullptr;
};

// The program's pages with some modules given other hooks; the changed modules live as long
// as this object, so it must outlive the workspaces made over catalogue().
class TestPages {
public:
    TestPages& replace(int pageType, const PageHooks& hooks)
    {
        PageModule module = *programPages().find(pageType);
        module.renderer = hooks.renderer;
        module.setUp = hooks.setUp;
        module.clearLists = hooks.clearLists;
        std::erase_if(replaced_, [pageType](const PageModule& m) { return m.pageType == pageType; });
        replaced_.push_back(module);
        return *this;
    }
    PageCatalogue catalogue() const
    {
        // In the editor's tab order, so the tabs stay where the program has them.
        std::vector<const PageModule*> modules;
        for (const std::vector<int>& tab : programPages().editorTabs()) {
            for (const int pageType : tab) {
                const auto own =
                    std::find_if(replaced_.begin(), replaced_.end(),
                                 [pageType](const PageModule& m) { return m.pageType == pageType; });
                modules.push_back(own == replaced_.end() ? programPages().find(pageType) : &*own);
            }
        }
        return PageCatalogue(std::move(modules));
    }

private:
    std::deque<PageModule> replaced_;
};

inline std::unique_ptr<Workspace> makeWorkspace(const QByteArray& archive = {},
                                                PageCatalogue catalogue = programPages())
{
    auto workspace =
        std::make_unique<Workspace>(std::move(catalogue), std::make_unique<core::FixedClock>(fixedNow()), 1);
    if (!archive.isEmpty())
        workspace->loadPageArchive(archive);
    return workspace;
}

} // namespace kelvora::screen::fixture
