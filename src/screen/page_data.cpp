// Page data store: one family's lists per kind, copied deeply.
#include "screen/page_data.h"

#include <algorithm>

namespace kelvora::screen {

// Delegates to the copy assignment, which clones each family's lists; the new store starts empty,
// so nothing is released first.
PageDataStore::PageDataStore(const PageDataStore& other)
{
    *this = other;
}

PageDataStore& PageDataStore::operator=(const PageDataStore& other)
{
    if (this == &other)
        return *this;
    // The clones are built in a separate vector and moved in only at the end, so if a clone
    // throws, entries_ still holds the old lists.
    std::vector<std::pair<const PageDataKind*, std::unique_ptr<PageData>>> copy;
    copy.reserve(other.entries_.size());
    for (const auto& [kind, data] : other.entries_)
        copy.emplace_back(kind, data->clone());
    entries_ = std::move(copy);
    return *this;
}

bool PageDataStore::operator==(const PageDataStore& other) const
{
    // get() never adds a family twice, so equal sizes plus every one of our families found and
    // equal means both hold the same families.
    if (entries_.size() != other.entries_.size())
        return false;
    return std::all_of(entries_.begin(), entries_.end(), [&other](const auto& entry) {
        const PageData* theirs = other.find(*entry.first);
        return theirs != nullptr && entry.second->equals(*theirs);
    });
}

PageData& PageDataStore::get(const PageDataKind& kind)
{
    for (auto& [known, data] : entries_) {
        if (known == &kind)
            return *data;
    }
    // A family seen for the first time gets fresh lists from kind.make(); the returned reference
    // stays valid across later appends because the PageData lives on the heap.
    entries_.emplace_back(&kind, kind.make());
    return *entries_.back().second;
}

// Families are matched by the address of their kind, not its contents, so two separate
// PageDataKind objects are two families.
const PageData* PageDataStore::find(const PageDataKind& kind) const
{
    for (const auto& [known, data] : entries_) {
        if (known == &kind)
            return data.get();
    }
    return nullptr;
}

} // namespace kelvora::screen
