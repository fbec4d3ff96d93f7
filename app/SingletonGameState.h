#pragma once
// The process-wide state that outlives the scenes: the box and stage being played, the antivirus
// bubbles owned, the sound and music switches, the counters that steer the play scene, and the one
// place through which every sound of the game is played.

#include "core/Ref.h"

#include <string>

class SingletonGameState final : public ov::Ref {
public:
    /// The one game state; the first call creates it and makes the first-start grant.
    static SingletonGameState* share();

    /// What creation does after setting the initial values: the first-start grant (true under
    /// "FirstInitGame", 2 under "AntivirusBubbleCount") when the store holds no true marker, then
    /// `bubbleCount` from the store (0 when missing), brought within kMinBubbleCount to
    /// kMaxBubbleCount. Tests run it again on a fresh store.
    void restoreFromSettings();
    /// Adds `delta` (may be negative) to `bubbleCount` and stores the new total at once; the
    /// total stops at kMinBubbleCount and kMaxBubbleCount.
    void setBubbleCount(int delta);
    /// True when the device language is Chinese; asked anew on every call.
    bool isCN() const;
    /// Plays the effect `name` once at the effects' volume; nothing when `soundOn` is false or
    /// the volume is 0.
    void playEffect(const char* name);
    /// Starts the looping track `name` (kept when it already runs), or a random ambient loop in its
    /// place when `musicOn` is false.
    void playBackSound(const char* name);
    /// Stops every sound and starts a random ambient loop; used when the music is switched off.
    void stopBackSound();
    /// The volumes in percent (0 to 100) of the music (and the ambient loops) and of the
    /// effects; the loop that plays changes at once.
    void setVolumes(int music, int effects);
    int getMusicVolume() const { return musicVolume_; }
    int getEffectVolume() const { return effectVolume_; }

    /// Music switch; when false a random ambient loop plays instead of the music.
    bool musicOn = true;
    /// Sound-effect switch; when false `playEffect` plays nothing.
    bool soundOn = true;
    /// Name of the looping track last started by `playBackSound`.
    std::string musicName;
    /// The audio engine's id of that track (the engine's invalid id while there is none).
    int musicAudioId;
    /// Current stage within the box, 1 to 20.
    int stage = 1;
    /// Current box, 0 (levels 1 to 20) or 1 (levels 21 to 40).
    int box = 0;
    /// Antivirus bubbles owned; changed only through setBubbleCount.
    int bubbleCount = 0;
    /// Eggs lost since the last advance to a new stage.
    int failCount = 0;
    /// Play scenes created in this process.
    int playSceneEntries = 0;
    /// The how-to-play picture was opened on the way into box 0 stage 1.
    bool introBeforePlay = false;

    /// Antivirus bubbles granted at the first start of an installation.
    static constexpr int kFirstStartBubbles = 2;
    /// Bounds of the bubble count: the counters have room for five digits. The game only ever
    /// goes one below zero (a caller that spends without checking); the lower bound keeps a
    /// damaged count from wrapping round too.
    static constexpr int kMaxBubbleCount = 99999;
    static constexpr int kMinBubbleCount = -kMaxBubbleCount;

private:
    SingletonGameState();
    ~SingletonGameState() override = default;
    /// Plays one of the ambient loops, chosen at random, at `volume` 0..1 and returns its name and id.
    static std::string playRandomAmbientLoop(int* audioId, float volume);
    float musicShare() const { return static_cast<float>(musicVolume_) / kPercent; }

    static constexpr float kPercent = 100.0f;
    int musicVolume_ = 100;
    int effectVolume_ = 100;
    /// The loop that plays now, music or ambience (the engine's invalid id while none does).
    int loopAudioId_ = -1;
};
