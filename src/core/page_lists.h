// PageLists: the data lists of the pages (chat users and items, bill entries, cards…), one
// member per page family. Pages that own a list add its record type here.
#pragma once

namespace kelvora::core {

struct PageLists {
    bool operator==(const PageLists&) const = default;
};

} // namespace kelvora::core
