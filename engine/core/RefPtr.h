/*
 * Keeps a Ref alive by holding one count for a raw pointer. Assignments build a temporary and swap
 * it in, so the new object is held before the temporary's destructor releases the old one;
 * self-assignment therefore works too.
 */
#pragma once
// A strong reference to a Ref-counted object: retains on copy, releases on destruction.

#include "core/Ref.h"

#include <utility>

namespace ov {

template <class T> class RefPtr final {
public:
    RefPtr() = default;
    // Adds a count of its own: a new object at 1 goes to 2, and the creator still owes its
    // release.
    RefPtr(T* object) : object_(object)
    {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other)
    {
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        RefPtr(object).swap(*this);
        return *this;
    }

    /// Drops the reference (if any).
    void reset()
    {
        if (object_) {
            T* old = object_;
            // Cleared before release(), because the destructor that may run there could reach this
            // pointer again.
            object_ = nullptr;
            old->release();
        }
    }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

} // namespace ov
