#pragma once
// An audio backend without a device: it keeps the state of each id (a looped sound plays until
// stopped; a sound played once has ended at once, since nothing measures its length) and, for
// tests, remembers every call. A host that runs for a long time (headless, or a window without a
// sound device) keeps no calls, so that its memory stays flat.

#include "platform/AudioBackend.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ov {

class RecordingAudioBackend final : public AudioBackend {
public:
    /// One recorded call.
    struct Call {
        enum class Kind { Play, StopAll, PauseAll, ResumeAll };
        Kind kind = Kind::Play;
        std::string file;    ///< the file asked for (Play only)
        bool loop = false;   ///< Play only
        float volume = 1.0f; ///< Play only, 0..1
        int id = -1;         ///< the id returned (Play only; -1 when refused)
    };
    /// Tells whether a sound file exists; without one every file is taken to exist.
    using FileCheck = std::function<bool(const std::string& file)>;
    /// Whether calls() remembers the calls.
    enum class CallLog { Kept, None };

    RecordingAudioBackend() = default;
    /// A recorder that refuses files `check` does not find (one log line each) and remembers
    /// its calls or not.
    explicit RecordingAudioBackend(FileCheck check, CallLog callLog = CallLog::Kept)
        : fileCheck_(std::move(check)), callLog_(callLog)
    {}

    int play(const std::string& file, bool loop, float volume) override;
    AudioState getState(int id) const override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

    /// Every call so far, in order (none with CallLog::None).
    const std::vector<Call>& calls() const { return calls_; }
    /// Forgets the recorded calls (the states of ids stay).
    void clearCalls() { calls_.clear(); }

private:
    void record(const Call& call);

    FileCheck fileCheck_;
    CallLog callLog_ = CallLog::Kept;
    std::vector<Call> calls_;
    std::map<int, AudioState> looping_; ///< looped ids still known, with their state
    int nextId_ = 0;
};

} // namespace ov
