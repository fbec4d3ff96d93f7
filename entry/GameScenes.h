#pragma once

namespace entry {

/// Registers the factory of every scene of the game with the scene flow: the main menu, the box
/// and stage selections, the how-to-play picture, the credits and the play scene.
void registerGameScenes();

} // namespace entry
