#include "platform/AudioEngine.h"

#include "platform/RecordingAudioBackend.h"

namespace ov {

namespace {

struct AudioEngineState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    AudioEngine::Observer observer;
    bool pausedAll = false;
};

AudioEngineState& state()
{
    static AudioEngineState instance;
    return instance;
}

void notify(AudioEngine::Event event, const std::string& file)
{
    if (state().observer) state().observer(event, file);
}

} // namespace

int AudioEngine::play2d(const std::string& file, bool loop, float volume)
{
    // While everything is paused the game stays silent: effects are dropped, and a new looped
    // track waits, paused, for resumeAll().
    if (state().pausedAll && !loop) return kInvalidId;
    int id = state().backend->play(file, loop, volume);
    if (id < 0) return kInvalidId;
    if (state().pausedAll) state().backend->pauseAll();
    notify(loop ? Event::PlayLoop : Event::PlayOnce, file);
    return id;
}

void AudioEngine::setVolume(int id, float volume)
{
    if (id != kInvalidId) state().backend->setVolume(id, volume);
}

AudioState AudioEngine::getState(int id)
{
    if (id < 0) return AudioState::Error;
    return state().backend->getState(id);
}

void AudioEngine::stopAll()
{
    state().backend->stopAll();
    notify(Event::StopAll, "");
}

void AudioEngine::pauseAll()
{
    state().pausedAll = true;
    state().backend->pauseAll();
    notify(Event::PauseAll, "");
}

void AudioEngine::resumeAll()
{
    state().pausedAll = false;
    state().backend->resumeAll();
    notify(Event::ResumeAll, "");
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // The old backend goes first, so a device backend can close its device before the next opens.
    state().backend.reset();
    state().backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    state().pausedAll = false;
}

AudioBackend* AudioEngine::getBackend() { return state().backend.get(); }

void AudioEngine::setObserver(Observer observer) { state().observer = std::move(observer); }

} // namespace ov
