#pragma once
// The player's options, kept in the settings store: the music's and the effects' volume, the
// whole screen, the picture's shape and the language. Each stored value is read back within its
// range; anything else there (a hand-edited file, a damaged one) gives the default.

enum class GameLanguage : int {
    /// The system's language decides.
    System = 0,
    English = 1,
    Chinese = 2,
};

struct GameOptions {
    /// Volumes in percent: 0 to kMaxVolume in steps of kVolumeStep.
    static constexpr int kMaxVolume = 100;
    static constexpr int kVolumeStep = 10;

    static constexpr const char* kMusicVolumeKey = "OPTIONS_MUSIC_VOLUME";
    static constexpr const char* kEffectVolumeKey = "OPTIONS_EFFECT_VOLUME";
    static constexpr const char* kFullscreenKey = "OPTIONS_FULLSCREEN";
    static constexpr const char* kKeepShapeKey = "OPTIONS_KEEP_SHAPE";
    static constexpr const char* kLanguageKey = "OPTIONS_LANGUAGE";

    int musicVolume = kMaxVolume;
    int effectVolume = kMaxVolume;
    bool fullscreen = false;
    /// The picture keeps its 3:2 shape with bars; false stretches it over the whole window.
    bool keepShape = false;
    GameLanguage language = GameLanguage::System;

    /// The stored options (the defaults for anything missing or out of range).
    static GameOptions load();
    /// Stores every option in one flush.
    void store() const;
    /// Makes the language the one the game shows from its next screen on (a language the host
    /// named for this run, `--lang`, still wins).
    void applyLanguage() const;
};
