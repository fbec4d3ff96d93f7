#pragma once
// The stored game record (the box and stage last played, the sound and music switches) read
// into the game state. Every start reads it: the first screen, and a level opened straight away.

namespace app {

/// Reads the stored box, stage and switches into the game state. A stored position outside the
/// game keeps the state's own (box 0, stage 1) with one log line.
void restoreGameInfo();
/// Reads only the stored sound and music switches, for a start that names its own box and stage.
void restoreSoundSwitches();

} // namespace app
