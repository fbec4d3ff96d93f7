#pragma once
// The engine's sample scene, shown by the desktop host until the game's own first scene exists:
// a sprite from an atlas, a bitmap label, a particle system, a menu button and a fade.

#include <string>

namespace ov {
class Scene;
}

namespace ov::sample {

class SampleScene final {
public:
    /// Writes the sample resources into `directory`, adds it as a resource root and loads the
    /// atlas; false with one log line when that fails.
    static bool prepare(const std::string& directory);
    /// The sample scene (nullptr with one log line when its resources are missing).
    static Scene* create();
    /// The sample scene behind a 0.8 s fade from white.
    static Scene* createWithFade();
};

} // namespace ov::sample
