#include "platform/RecordingAudioBackend.h"

#include "core/Log.h"

namespace ov {

int RecordingAudioBackend::play(const std::string& file, bool loop, float volume)
{
    Call call;
    call.kind = Call::Kind::Play;
    call.file = file;
    call.loop = loop;
    call.volume = volume;
    if (file.empty() || (fileCheck_ && !fileCheck_(file))) {
        log("audio: cannot play '%s': file not found", file.c_str());
        calls_.push_back(call);
        return -1;
    }
    call.id = nextId_++;
    if (loop) looping_[call.id] = AudioState::Playing;
    calls_.push_back(call);
    return call.id;
}

AudioState RecordingAudioBackend::getState(int id) const
{
    auto it = looping_.find(id);
    return it == looping_.end() ? AudioState::Error : it->second;
}

void RecordingAudioBackend::stopAll()
{
    looping_.clear();
    Call call;
    call.kind = Call::Kind::StopAll;
    calls_.push_back(call);
}

void RecordingAudioBackend::pauseAll()
{
    for (auto& entry : looping_) entry.second = AudioState::Paused;
    Call call;
    call.kind = Call::Kind::PauseAll;
    calls_.push_back(call);
}

void RecordingAudioBackend::resumeAll()
{
    for (auto& entry : looping_) entry.second = AudioState::Playing;
    Call call;
    call.kind = Call::Kind::ResumeAll;
    calls_.push_back(call);
}

} // namespace ov
