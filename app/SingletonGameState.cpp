/*
 * Keeps the game's process-wide state and routes its sounds to the audio engine. Creation reads
 * the bubble count from the settings store, and each later change is written back at once. One
 * loop is meant to sound at a time, music or ambience, so starting a loop first stops everything,
 * and its id is kept for later volume changes.
 */
#include "app/SingletonGameState.h"

#include "core/Random.h"
#include "platform/AudioEngine.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const kFirstInitKey = "FirstInitGame";
const char* const kBubbleCountKey = "AntivirusBubbleCount";

/// The ambient loops that stand in for the music: "bgsound_00.mp3" to "bgsound_02.mp3".
const char* const kAmbientLoopPattern = "bgsound_%02d.mp3";
constexpr uint32_t kAmbientLoopCount = 3;

constexpr float kFullVolume = 1.0f;

} // namespace

SingletonGameState* SingletonGameState::share()
{
    // Created on first use and never destroyed: the state lives as long as the process.
    static SingletonGameState* const instance = new SingletonGameState();
    return instance;
}

SingletonGameState::SingletonGameState() : musicAudioId(ov::AudioEngine::kInvalidId) { restoreFromSettings(); }

void SingletonGameState::restoreFromSettings()
{
    ov::SettingsStore& store = *ov::SettingsStore::getInstance();
    // The marker and the grant are written together, once; later starts skip this, so spent
    // bubbles are not granted again.
    if (!store.getBoolForKey(kFirstInitKey, false)) {
        store.setBoolForKey(kFirstInitKey, true);
        store.setIntegerForKey(kBubbleCountKey, kFirstStartBubbles);
        store.flush();
    }
    // A hand-edited or damaged count beyond what the counter shows reads as its bound.
    bubbleCount = std::clamp(store.getIntegerForKey(kBubbleCountKey, 0), kMinBubbleCount, kMaxBubbleCount);
}

void SingletonGameState::setBubbleCount(int delta)
{
    // Summed wide, so that no change can overflow; the count stays within its bounds.
    const long long sum = static_cast<long long>(bubbleCount) + delta;
    // For example, 99998 plus 5 is stored as 99999.
    bubbleCount = static_cast<int>(std::clamp<long long>(sum, kMinBubbleCount, kMaxBubbleCount));
    ov::SettingsStore& store = *ov::SettingsStore::getInstance();
    store.setIntegerForKey(kBubbleCountKey, bubbleCount);
    store.flush();
}

bool SingletonGameState::isCN() const { return ov::Device::getCurrentLanguage() == ov::LanguageType::Chinese; }

void SingletonGameState::playEffect(const char* name)
{
    if (!soundOn || effectVolume_ <= 0) return;
    // A volume of 70 percent reaches the engine as 0.7.
    ov::AudioEngine::play2d(name, false, kFullVolume * static_cast<float>(effectVolume_) / kPercent);
}

void SingletonGameState::playBackSound(const char* name)
{
    // All three must hold for the track to go on without a restart. The state is asked as well
    // because the name and id stay set after the sound has stopped.
    if (musicName == name && musicAudioId != ov::AudioEngine::kInvalidId
        && ov::AudioEngine::getState(musicAudioId) == ov::AudioState::Playing)
        return;
    // This cuts off effects that are still sounding, not just the old loop.
    ov::AudioEngine::stopAll();
    musicName = name;
    if (!musicOn) {
        // The name becomes that of the ambient loop, so a later request for the same music does
        // not match it and starts a loop anew.
        musicName = playRandomAmbientLoop(&musicAudioId, musicShare());
        loopAudioId_ = musicAudioId;
        return;
    }
    musicAudioId = ov::AudioEngine::play2d(musicName, true, kFullVolume * musicShare());
    loopAudioId_ = musicAudioId;
}

void SingletonGameState::stopBackSound()
{
    ov::AudioEngine::stopAll();
    // Only the loop's id is updated; the music's name and id still describe the stopped track.
    playRandomAmbientLoop(&loopAudioId_, musicShare());
}

void SingletonGameState::setVolumes(int music, int effects)
{
    // Taken without clamping, so callers must pass 0 to 100.
    musicVolume_ = music;
    effectVolume_ = effects;
    ov::AudioEngine::setVolume(loopAudioId_, kFullVolume * musicShare());
}

std::string SingletonGameState::playRandomAmbientLoop(int* audioId, float volume)
{
    char name[sizeof "bgsound_00.mp3" + 8];
    // The remainder is 0 to 2: a draw of 7 gives 1, hence "bgsound_01.mp3".
    std::snprintf(name, sizeof name, kAmbientLoopPattern, static_cast<int>(ov::Random::next() % kAmbientLoopCount));
    *audioId = ov::AudioEngine::play2d(name, true, volume);
    return name;
}
