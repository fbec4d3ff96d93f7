#pragma once

namespace app {

/// What the host calls first when it starts the native side: writes one debug line and puts a
/// new GameApplication in the application slot (replacing, then deleting, an earlier one).
void gameStartHook();

} // namespace app
