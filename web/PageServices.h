#pragma once
// What the game's web host asks of its page (web/page.js, linked as a JavaScript library).

extern "C" {
/// Shows `line` to the player (a parameter left out, storage that cannot be used) and logs it.
void ovindo_page_notice(const char* line);
/// The settings file was replaced: the page copies the data directory into IndexedDB.
void ovindo_page_settings_flushed();
/// A frame is drawn: `gameTime` seconds into the run, its work took `milliseconds` (the page hides
/// its loading bar at the first, and keeps the last few seconds' figures for the benchmark).
void ovindo_page_frame_done(double gameTime, double milliseconds);
/// Switches the browser's fullscreen on (at the player's next click, touch or key: browsers
/// allow it only then) or off.
void ovindo_page_set_fullscreen(int on);
/// 1 while the page fills the screen.
int ovindo_page_is_fullscreen();
/// The run is over with the host's exit code: the page shows the dump and the shots it made.
void ovindo_page_run_ended(int code);
}
