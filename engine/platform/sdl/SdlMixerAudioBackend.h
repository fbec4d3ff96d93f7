#pragma once
// Sound through SDL_mixer. Every sound is decoded once into memory (mp3 gaplessly, see
// Mp3Decoder) and played on a mixer channel; a loop is a channel that repeats its sound, so it
// joins its own start sample for sample. A loop's 24 s are decoded beside the game, on a thread
// of their own, and it starts when they are ready (a few hundredths of a second later), so the
// frame that asks for it does not wait. Effects and loops have a volume each, at most
// kMaxCopiesOfOneEffect copies of one effect sound at once, kCopySpacingMs apart or more, and a
// Limiter on the mixed output
// keeps the rare pile-up of sounds from clipping. File names are resource names, found through
// FileUtils.

#include "platform/AudioBackend.h"
#include "platform/Limiter.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace ov {

class SdlMixerAudioBackend final : public AudioBackend {
public:
    /// Volume of every effect played once, 0..1 of the volume the game asks for.
    static constexpr float kEffectVolume = 0.6f;
    /// Volume of every loop (music and ambience), 0..1 of the volume the game asks for.
    static constexpr float kLoopVolume = 0.45f;
    /// Copies of one effect that may sound at once; a further one is merged into them (it counts
    /// as played, and its id reads as finished).
    static constexpr int kMaxCopiesOfOneEffect = 2;
    /// A copy of an effect asked for sooner than this after the last one started is merged,
    /// milliseconds: two drums or two drops that land in the same frame would sound as one hit,
    /// only twice as loud.
    static constexpr unsigned kCopySpacingMs = 40;

    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;

    /// Opens the audio device; false (one log line) when there is none.
    bool open();

    /// A steady clock in milliseconds, on which the spacing of an effect's copies is measured.
    using Clock = std::function<unsigned long long()>;
    /// Measures that spacing on `clock` from now on (SDL's ticks when it is empty): a test steps
    /// its own time instead of waiting.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    int play(const std::string& file, bool loop, float volume) override;
    /// A loop still being decoded counts as playing (or paused, between pauseAll and resumeAll).
    AudioState getState(int id) const override;
    void setVolume(int id, float volume) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

private:
    /// One decoded sound in the device's format, and the mixer chunk that plays it.
    struct Sound {
        std::vector<float> samples; ///< what `chunk` points into, when we decoded it
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
        std::optional<unsigned long long> lastStart; ///< when an effect last started, on the clock (ms)
    };

    /// Decodes `path` (on any thread; nothing logged): the sound, or none with the reason.
    std::unique_ptr<Sound> load(const std::string& path, bool loop, std::string& error) const;
    Sound* effectFor(const std::string& path);
    int copiesPlaying(const Mix_Chunk* chunk) const;
    /// Starts `chunk` under `id` on a free channel at `volume` (0..MIX_MAX_VOLUME), paused while
    /// everything is; false when every channel is busy. Called with `mutex_` held.
    bool start(int id, Mix_Chunk* chunk, bool loop, int volume);
    /// Decodes the loop `path` for `id` and starts it, unless it was stopped meanwhile.
    void loadLoop(int id, const std::string& path, int volume);
    /// Writes the lines the loaders left (the log belongs to the main thread).
    void logFailures();
    void forgetFinishedLoaders();
    static void limitOutput(void* self, unsigned char* stream, int bytes);
    void close();

    bool open_ = false;
    int rate_ = 0;     ///< the device's frames per second
    int channels_ = 0; ///< the device's channels
    std::optional<Limiter> limiter_;
    int nextId_ = 0;
    /// The clock of setClock(); empty: SDL's ticks.
    Clock clock_;
    std::map<std::string, std::unique_ptr<Sound>> effects_; ///< decoded effects by path, kept

    // Shared with the loaders, under `mutex_`.
    mutable std::mutex mutex_;
    std::map<int, std::unique_ptr<Sound>> loops_; ///< decoded loops by id, until stopped
    std::map<int, int> channelOfId_;              ///< id → mixer channel
    std::vector<int> idOnChannel_;                ///< mixer channel → id of the sound it last started
    std::set<int> loading_;                       ///< ids of loops still being decoded
    std::map<int, int> loadingVolume_;            ///< a new mixer volume for a loop still being decoded
    std::vector<std::string> failures_;           ///< lines the loaders leave for the log
    bool paused_ = false;                         ///< between pauseAll and resumeAll

    std::vector<std::future<void>> loaders_; ///< one per loop being decoded (main thread only)
};

} // namespace ov
