#pragma once
// One play of a level in this process, without the host: the level's LevelSession under a small
// scene of its own that plays it as the play scene does (the same engine director, scheduler and
// actions, frame by frame on the headless clock of 1/60 s): the scene fades in as the game's first
// scene does, the cover pieces are offered 0.7 s in and 0.6 s after each drop, a tap puts the
// offered piece 30 points above the finger (never below the boundary line) and drops it, the crow
// hovers, flies and rains, and a win or loss is decided 2.5 s after it shows, as the trace of a
// host run decides it. What the play scene adds to the eye and ear (faces, sounds, weather, the
// HUD) is left out: none of it moves a body.
//
// The director and the caches are the engine's one instance each, so one process plays one level
// at a time; the solver's workers are forked processes (`PlayWorkers`).

#include "tools/solver/HostPlay.h"

#include <string>

/// Readies this process for in-process plays: the game's atlases from `resourceRoot` (the folder
/// holding iPhoneHD/). False, after the loader's log line, when an atlas is missing.
bool prepareSessionPlay(const std::string& resourceRoot);

/// Plays `request` (box, stage, seed, script, frame limit; the host, folders, screenshots and display
/// rate are not used: the game steps 1/60 s a frame at every rate) in this process and reads it as
/// a host run's trace is read. A script this play cannot
/// follow (a command other than touches and a quit, a malformed line) gives End::Failed with the
/// reason in `error`.
PlayResult playInSession(const PlayRequest& request, std::string* error = nullptr);
