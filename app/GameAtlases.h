#pragma once
// The sprite-frame atlases that every scene of the game draws from: the pieces, the faces, the
// HUD and the buttons. The first screen loads them; the play scene loads them too when it is
// opened straight away.

#include <string>
#include <vector>

namespace app {

/// Adds "tex-img.plist" and then "img-box2.plist" to the sprite-frame cache, skipping an atlas
/// that is already there; false (one log line each, from the cache) when one cannot be loaded.
bool loadGameAtlases();

/// The atlases' files, property lists and their pictures, in loading order (names as the game
/// looks them up under its resource directory).
std::vector<std::string> gameAtlasFiles();

} // namespace app
