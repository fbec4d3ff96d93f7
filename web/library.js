// The web host's calls into its page (emcc --js-library); see web/PageServices.h.
// SDL's own JavaScript (audio, events) calls emscripten helpers that only a library's
// dependency brings into the build; the page's notice hook names them.
mergeInto(LibraryManager.library, {
  ovindo_page_notice__deps: ['$autoResumeAudioContext', '$dynCall'],
  ovindo_page_notice: function (line) { Module['ovindoPage'].notice(UTF8ToString(line)); },
  ovindo_page_settings_flushed: function () { Module['ovindoPage'].settingsFlushed(); },
  ovindo_page_set_fullscreen: function (on) { Module['ovindoPage'].setFullscreen(on !== 0); },
  ovindo_page_is_fullscreen: function () { return Module['ovindoPage'].isFullscreen() ? 1 : 0; },
  ovindo_page_run_ended: function (code) { Module['ovindoPage'].runEnded(code); },
  ovindo_page_frame_done: function (gameTime, milliseconds) { Module['ovindoPage'].frameDone(gameTime, milliseconds); },
});
