// PageCatalogue: the page modules the program offers, found by page type, and the tabs of
// the editor ("选择夹3") that show their editors.
#pragma once

#include "screen/page_module.h"

#include <QHash>
#include <initializer_list>
#include <vector>

namespace kelvora::screen {

class PageCatalogue {
public:
    PageCatalogue() = default;
    // The editor's tabs follow the order of `modules`: each page has a tab of its own, placed
    // where the page stands, unless it shows another page's editor (editorOf).
    explicit PageCatalogue(std::vector<const PageModule*> modules);

    // The module of `pageType`, or null when the catalogue has none.
    const PageModule* find(int pageType) const;
    const std::vector<const PageModule*>& modules() const { return modules_; }
    // The data kinds of the modules, each once, in module order.
    std::vector<const PageDataKind*> dataKinds() const;
    // The smallest and largest page type (0 when empty).
    int firstPageType() const { return modules_.empty() ? 0 : modules_.front()->pageType; }
    int lastPageType() const { return modules_.empty() ? 0 : modules_.back()->pageType; }
    // The check of the field `control` of any of the catalogue's pages, or null: its text is
    // free. Field names are unique across the pages, as the editors share one Form.
    const editor::FieldCheck* fieldCheck(const QString& control) const;
    // How the list view `control` shows its cells, or null: as they are stored.
    const editor::ListView* listView(const QString& control) const;
    // The list views that show the text of `control` in their cells.
    QStringList listViewsNaming(const QString& control) const;

    // The page types for messages: "an integer 1..28", or "one of 1, 2, 5" with gaps.
    QString pageTypesText() const;

    // The tabs of "选择夹3" in order, each as the page types that show it, the page whose
    // editor it is first.
    const std::vector<std::vector<int>>& editorTabs() const { return editorTabs_; }
    // The tab of "选择夹3" that shows the editor of `pageType`, or -1 when the catalogue has no
    // such page.
    int editorTab(int pageType) const;

private:
    std::vector<const PageModule*> modules_;
    std::vector<std::vector<int>> editorTabs_;
    QHash<QString, const editor::FieldCheck*> fieldChecks_;
    QHash<QString, const editor::ListView*> listViews_;
};

} // namespace kelvora::screen
