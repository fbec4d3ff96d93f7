/*
 * Wraps a vector of RefPtr, so storing an item retains it and erasing it or destroying the list
 * releases it. Lookups compare addresses, not contents, and hand out raw pointers without an extra
 * count.
 */
#pragma once
// An ordered list of Ref-counted objects that retains what it holds.

#include "core/RefPtr.h"

#include <algorithm>
#include <vector>

namespace ov {

template <class T> class RefVector final {
public:
    using Storage = std::vector<RefPtr<T>>;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Unchecked: i must be below size(), whereas front() and back() answer nullptr for an empty
    // list.
    T* at(size_t i) const { return items_[i].get(); }
    T* front() const { return items_.empty() ? nullptr : items_.front().get(); }
    T* back() const { return items_.empty() ? nullptr : items_.back().get(); }

    void pushBack(T* item) { items_.emplace_back(item); }
    // An index equal to size() appends; a larger one is invalid.
    void insert(size_t index, T* item) { items_.insert(items_.begin() + static_cast<long>(index), RefPtr<T>(item)); }
    // Later items move down by one, and the erased object is deleted if the list held its last
    // reference.
    void erase(size_t index) { items_.erase(items_.begin() + static_cast<long>(index)); }
    /// Removes the first occurrence of `item`; returns whether it was there.
    bool eraseObject(T* item)
    {
        auto it = std::find_if(items_.begin(), items_.end(), [item](const RefPtr<T>& p) { return p.get() == item; });
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    bool contains(T* item) const
    {
        return std::any_of(items_.begin(), items_.end(), [item](const RefPtr<T>& p) { return p.get() == item; });
    }
    void clear() { items_.clear(); }

    typename Storage::const_iterator begin() const { return items_.begin(); }
    typename Storage::const_iterator end() const { return items_.end(); }
    Storage& storage() { return items_; }

private:
    Storage items_;
};

} // namespace ov
