#pragma once
// The root of what the director shows: full visible size, anchor ignored.

#include "scene/Node.h"

namespace ov {

class Scene : public Node {
public:
    /// An autoreleased empty scene of the visible size.
    static Scene* create();
    bool init() override;
    /// True for the scene that animates a change between two scenes.
    virtual bool isTransition() const { return false; }

protected:
    Scene() = default;
    ~Scene() override = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&...);
};

} // namespace ov
