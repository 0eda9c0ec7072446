// Page catalogue lookups.
#include "screen/page_catalogue.h"

#include <QStringList>
#include <algorithm>

namespace kelvora::screen {

// Nulls are dropped before any module is read. Tabs are built from the given order before the
// sort, so tab order follows `modules` while modules_ ends sorted by page type. For example, types
// 5, 2, 7 with 7 showing 2's editor give tabs {5}, {2, 7}.
PageCatalogue::PageCatalogue(std::vector<const PageModule*> modules) : modules_(std::move(modules))
{
    std::erase(modules_, nullptr);
    for (const PageModule* module : modules_) {
        if (module->editorOf == 0)
            editorTabs_.push_back({module->pageType});
    }
    for (const PageModule* module : modules_) {
        if (module->editorOf == 0)
            continue;
        // The owner is the tab whose first page type equals editorOf; only the first pass puts
        // pages at the front of tabs.
        const auto owner = std::find_if(editorTabs_.begin(), editorTabs_.end(), [module](const auto& tab) {
            return tab.front() == module->editorOf;
        });
        // A page naming an editor no page owns keeps a tab of its own rather than none.
        if (owner != editorTabs_.end())
            owner->push_back(module->pageType);
        else
            editorTabs_.push_back({module->pageType});
    }
    std::sort(modules_.begin(), modules_.end(),
              [](const PageModule* a, const PageModule* b) { return a->pageType < b->pageType; });
    for (const PageModule* module : modules_) {
        for (const editor::FieldCheck& check : module->fieldChecks)
            fieldChecks_.insert(*check.control, &check);
        // Pages that share an editor share its list views: the first page's table holds.
        for (const editor::ListView& view : module->listViews) {
            if (!listViews_.contains(*view.control))
                listViews_.insert(*view.control, &view);
        }
    }
}

const editor::ListView* PageCatalogue::listView(const QString& control) const
{
    return listViews_.value(control);
}

QStringList PageCatalogue::listViewsNaming(const QString& control) const
{
    QStringList names;
    // The names come in QHash iteration order, which is unspecified.
    for (const editor::ListView* view : listViews_) {
        if (view->nameSource && *view->nameSource == control)
            names << *view->control;
    }
    return names;
}

const editor::FieldCheck* PageCatalogue::fieldCheck(const QString& control) const
{
    return fieldChecks_.value(control);
}

const PageModule* PageCatalogue::find(int pageType) const
{
    const auto it = std::find_if(modules_.begin(), modules_.end(),
                                 [pageType](const PageModule* m) { return m->pageType == pageType; });
    return it == modules_.end() ? nullptr : *it;
}

std::vector<const PageDataKind*> PageCatalogue::dataKinds() const
{
    std::vector<const PageDataKind*> kinds;
    for (const PageModule* module : modules_) {
        // Kinds are compared by pointer, so modules sharing one kind object add it once.
        if (module->data && std::find(kinds.begin(), kinds.end(), module->data) == kinds.end())
            kinds.push_back(module->data);
    }
    return kinds;
}

int PageCatalogue::editorTab(int pageType) const
{
    for (std::size_t tab = 0; tab < editorTabs_.size(); ++tab) {
        // The first tab holding `pageType` wins.
        if (std::ranges::find(editorTabs_[tab], pageType) != editorTabs_[tab].end())
            return static_cast<int>(tab);
    }
    return -1;
}

QString PageCatalogue::pageTypesText() const
{
    const qsizetype count = static_cast<qsizetype>(modules_.size());
    // Relies on modules_ being sorted: types 1..28 with 28 modules are contiguous, while 1, 2, 5
    // gives 5 − 1 + 1 = 5 ≠ 3 and falls to the list.
    if (count > 0 && lastPageType() - firstPageType() + 1 == count)
        return QStringLiteral("an integer %1..%2").arg(firstPageType()).arg(lastPageType());
    QStringList numbers;
    for (const PageModule* module : modules_)
        numbers.append(QString::number(module->pageType));
    return QStringLiteral("one of ") + numbers.join(QStringLiteral(", "));
}

} // namespace kelvora::screen
