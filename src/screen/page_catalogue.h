// PageCatalogue: the page modules the program offers, found by page type.
#pragma once

#include "screen/page_module.h"

#include <initializer_list>
#include <vector>

namespace kelvora::screen {

class PageCatalogue {
public:
    PageCatalogue() = default;
    explicit PageCatalogue(std::vector<const PageModule*> modules);

    // The module of `pageType`, or null when the catalogue has none.
    const PageModule* find(int pageType) const;
    const std::vector<const PageModule*>& modules() const { return modules_; }
    // The data kinds of the modules, each once, in module order.
    std::vector<const PageDataKind*> dataKinds() const;
    // The smallest and largest page type (0 when empty).
    int firstPageType() const { return modules_.empty() ? 0 : modules_.front()->pageType; }
    int lastPageType() const { return modules_.empty() ? 0 : modules_.back()->pageType; }
    // The page types for messages: "an integer 1..28", or "one of 1, 2, 5" with gaps.
    QString pageTypesText() const;

private:
    std::vector<const PageModule*> modules_;
};

} // namespace kelvora::screen
