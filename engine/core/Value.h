#pragma once
// Small Ref-counted value objects for lists handed between game objects.

#include "core/Ref.h"
#include "core/RefVector.h"

#include <string>

namespace ov {

/// An autoreleasable text.
class String final : public Ref {
public:
    /// An autoreleased string holding `text`.
    static String* create(std::string text);
    const std::string& text() const { return text_; }
    /// The text read as a decimal integer (0 when it is not one).
    int intValue() const;
    bool init() { return true; }

private:
    explicit String(std::string text) : text_(std::move(text)) {}
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
    std::string text_;
};

/// An autoreleasable ordered list of Refs.
class Array final : public Ref {
public:
    /// An empty autoreleased list.
    static Array* create();
    size_t count() const { return items_.size(); }
    Ref* objectAt(size_t i) const { return items_.at(i); }
    void addObject(Ref* object) { items_.pushBack(object); }
    bool init() { return true; }

private:
    Array() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
    RefVector<Ref> items_;
};

} // namespace ov
