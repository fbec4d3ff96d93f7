/*
 * Answers audio calls from memory: looped sounds live in a map from id to state that the pause,
 * resume and stop calls change, and every call ends by handing its outcome to the call log.
 */
#include "platform/RecordingAudioBackend.h"

#include "core/Log.h"

namespace ov {

void RecordingAudioBackend::record(const Call& call)
{
    if (callLog_ == CallLog::Kept) calls_.push_back(call);
}

int RecordingAudioBackend::play(const std::string& file, bool loop, float volume)
{
    Call call;
    call.kind = Call::Kind::Play;
    call.file = file;
    call.loop = loop;
    call.volume = volume;
    // A refused play is still recorded, with its id left at -1, and uses up no number from
    // nextId_.
    if (file.empty() || (fileCheck_ && !fileCheck_(file))) {
        log("audio: cannot play '%s': file not found", file.c_str());
        record(call);
        return -1;
    }
    call.id = nextId_++;
    // A sound played once gets an id but no entry, so getState() answers Error for it, as for a
    // stopped id.
    if (loop) looping_[call.id] = AudioState::Playing;
    record(call);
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
    record(call);
}

void RecordingAudioBackend::pauseAll()
{
    for (auto& entry : looping_) entry.second = AudioState::Paused;
    Call call;
    call.kind = Call::Kind::PauseAll;
    record(call);
}

void RecordingAudioBackend::resumeAll()
{
    for (auto& entry : looping_) entry.second = AudioState::Playing;
    Call call;
    call.kind = Call::Kind::ResumeAll;
    record(call);
}

} // namespace ov
