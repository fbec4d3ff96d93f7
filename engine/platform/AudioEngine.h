#pragma once
// The game's audio: play once or looped with a volume, query an id, stop, pause and resume all.
// Static, like the game expects; the sounds themselves are played by an exchangeable backend
// (a silent RecordingAudioBackend until the host installs another).

#include "platform/AudioBackend.h"
#include "platform/AudioState.h"

#include <functional>
#include <memory>
#include <string>

namespace ov {

class AudioEngine final {
public:
    /// The id returned when a sound cannot be played.
    static constexpr int kInvalidId = -1;

    /// What an observer is told about (the desktop trace shows these).
    enum class Event { PlayOnce, PlayLoop, StopAll, PauseAll, ResumeAll };
    /// Called after each successful play (with its file) and each stop/pause/resume-all ("" file).
    using Observer = std::function<void(Event event, const std::string& file)>;

    /// Plays `file` once or looped at `volume` 0..1 → id, or kInvalidId. Between pauseAll() and
    /// resumeAll() an effect played once is dropped (kInvalidId) and a loop starts paused.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    /// Changes the volume (0..1) that the sound `id` plays at; nothing for ids not playing.
    static void setVolume(int id, float volume);
    /// State of `id` (Error for kInvalidId and unknown ids).
    static AudioState getState(int id);
    /// Stops every sound.
    static void stopAll();
    /// Pauses every sound and keeps the engine silent until resumeAll().
    static void pauseAll();
    /// Resumes every paused sound.
    static void resumeAll();

    /// Replaces the backend (and ends a pauseAll()); nullptr installs a fresh RecordingAudioBackend.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    /// The backend in use (never null; owned by the engine).
    static AudioBackend* getBackend();
    /// Installs an observer of plays and stops; an empty function removes it.
    static void setObserver(Observer observer);

private:
    AudioEngine() = delete;
};

} // namespace ov
