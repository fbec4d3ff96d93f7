/*
 * Counts references inside the objects and queues deferred releases in one pool. An object deletes
 * itself when its count reaches zero, so counted objects must be created with new.
 */
#include "core/Ref.h"

#include <algorithm>
#include <cassert>

namespace ov {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(refCount_ > 0 && "retain of a released object");
    ++refCount_;
}

void Ref::release()
{
    assert(refCount_ > 0 && "release of a released object");
    if (--refCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain()
{
    std::vector<Ref*> pending;
    // Swapping first leaves objects_ empty, so a destructor that autoreleases during the loop
    // appends there and cannot invalidate this iteration.
    pending.swap(objects_);
    for (Ref* ref : pending) {
        ref->release();
    }
}

bool AutoreleasePool::contains(const Ref* ref) const
{
    return std::find(objects_.begin(), objects_.end(), ref) != objects_.end();
}

} // namespace ov
