// The data lists of the pages (chat users and items, bill entries, cards, claims…). Each page
// family keeps its lists in a class of its own derived from PageData, with the family's
// record types beside it, so adding a page touches nothing here. The Workspace and a scene
// hold one instance per family in a PageDataStore.
#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kelvora::screen {

class PageData {
public:
    virtual ~PageData() = default;
    virtual std::unique_ptr<PageData> clone() const = 0;
    virtual bool equals(const PageData& other) const = 0;
};

// Gives a family's lists clone() and equals() from its copy constructor and operator==.
template <class Derived> class PageDataOf : public PageData {
public:
    std::unique_ptr<PageData> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool equals(const PageData& other) const override
    {
        const auto* same = dynamic_cast<const Derived*>(&other);
        return same != nullptr && *same == static_cast<const Derived&>(*this);
    }
    // Lets the family default its own operator== over its members.
    friend bool operator==(const PageDataOf&, const PageDataOf&) { return true; }
};

// What the pipeline knows of a family's lists: how to make them empty and how they are
// written into a scene's "lists" object and read back. A reader returns a one-line error
// naming the bad field ("lists.weChatItems[3].kind: expected an integer 1..8") and leaves
// `data` as it was; missing keys keep what `data` holds.
struct PageDataKind {
    std::unique_ptr<PageData> (*make)() = nullptr;
    void (*write)(const PageData& data, QJsonObject& lists) = nullptr;
    std::optional<QString> (*read)(const QJsonObject& lists, PageData& data, const QString& path) = nullptr;
};

// One PageData per family, found by its kind. Copies are deep; two stores are equal when
// they hold equal lists of the same families.
class PageDataStore {
public:
    PageDataStore() = default;
    PageDataStore(const PageDataStore& other);
    PageDataStore& operator=(const PageDataStore& other);
    PageDataStore(PageDataStore&&) noexcept = default;
    PageDataStore& operator=(PageDataStore&&) noexcept = default;
    ~PageDataStore() = default;

    bool operator==(const PageDataStore& other) const;

    // The family's lists, made empty when the store has none yet.
    PageData& get(const PageDataKind& kind);
    // The family's lists, or null.
    const PageData* find(const PageDataKind& kind) const;

    template <class T> T& get(const PageDataKind& kind) { return static_cast<T&>(get(kind)); }
    // The family's lists; empty lists when the store has none (renderers only read).
    template <class T> const T& read(const PageDataKind& kind) const
    {
        static const T empty;
        const PageData* found = find(kind);
        return found ? static_cast<const T&>(*found) : empty;
    }

    const std::vector<std::pair<const PageDataKind*, std::unique_ptr<PageData>>>& entries() const
    {
        return entries_;
    }

private:
    std::vector<std::pair<const PageDataKind*, std::unique_ptr<PageData>>> entries_;
};

} // namespace kelvora::screen
