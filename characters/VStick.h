#pragma once
// A distance constraint between two rope points; the rope owns both points and the stick.

class VPoint;

class VStick {
public:
    /// Joins `a` and `b` (not owned; they must outlive the stick) at their present distance.
    VStick(VPoint* a, VPoint* b);
    virtual ~VStick() = default;

    /// Moves both ends toward the rest length, each taking half of the correction.
    void contract();
    /// First end.
    VPoint* getPointA() const { return pointA; }
    /// Second end.
    VPoint* getPointB() const { return pointB; }

    /// First end, not owned.
    VPoint* pointA;
    /// Second end, not owned.
    VPoint* pointB;
    /// Distance of the ends when the stick was made, in pixels.
    float restLength;
};
