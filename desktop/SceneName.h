#pragma once
// The name the trace gives a scene: the class name of its layer, as the game's source spells it.

#include <string>

namespace ov {

class Scene;

class SceneName final {
public:
    /// The class name of the first layer among `scene`'s children (else of the scene itself),
    /// without namespaces; "" for a null scene.
    static std::string of(Scene* scene);

private:
    SceneName() = delete;
};

} // namespace ov
