#pragma once
// One finger on the screen, in design points.

#include "core/Math.h"
#include "core/Ref.h"

namespace ov {

class Touch final : public Ref {
public:
    /// A touch starting at `location`.
    Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}

    /// The finger's id from the host.
    int getId() const { return id_; }
    /// Current location in design points.
    Vec2 getLocation() const { return location_; }
    /// Location before the last move.
    Vec2 getPreviousLocation() const { return previous_; }
    /// Where the touch began.
    Vec2 getStartLocation() const { return start_; }
    /// Last move: location - previous location.
    Vec2 getDelta() const { return location_ - previous_; }
    /// Moves the touch to `location`.
    void moveTo(const Vec2& location)
    {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

} // namespace ov
