#pragma once
// Intrusive reference counting with an autorelease pool.
//
// A new Ref starts with one reference owned by its creator. `autorelease()` hands that reference
// to the pool, which releases it when it drains at the end of the frame; whoever wants to keep the
// object beyond the frame retains it (parents retain children, RefPtr retains its pointee).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ov {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Adds one reference.
    void retain();
    /// Drops one reference; deletes the object when none is left.
    void release();
    /// Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    /// Number of references held now.
    uint32_t referenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    uint32_t refCount_ = 1;
};

/// Holds autoreleased objects until the end of the frame.
class AutoreleasePool final {
public:
    /// The process-wide pool drained by the director after every frame.
    static AutoreleasePool& instance();
    /// Releases every object added since the last drain (objects autoreleased while draining
    /// are kept for the next drain).
    void drain();
    /// Number of pending releases.
    size_t size() const { return objects_.size(); }
    /// True if `ref` is waiting in the pool.
    bool contains(const Ref* ref) const;

private:
    friend class Ref;
    void add(Ref* ref) { objects_.push_back(ref); }
    std::vector<Ref*> objects_;
};

/// Creates `T` with `args`, runs `init()` and autoreleases it; returns nullptr when init fails.
/// The shape of every engine `create()` factory.
template <class T, class... Args> T* createAutoreleased(Args&&... args)
{
    T* object = new T(static_cast<Args&&>(args)...);
    if (!object->init()) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace ov
