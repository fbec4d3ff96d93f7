#pragma once
// Sound through SDL_mixer. Every sound is decoded once into memory (mp3 gaplessly, see
// Mp3Decoder) and played on a mixer channel; a loop is a channel that repeats its sound, so it
// joins its own start sample for sample. Effects and loops have a volume each, at most
// kMaxCopiesOfOneEffect copies of one effect sound at once, and a Limiter on the mixed output
// keeps the rare pile-up of sounds from clipping. File names are resource names, found through
// FileUtils.

#include "platform/AudioBackend.h"
#include "platform/Limiter.h"

#include <map>
#include <memory>
#include <optional>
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
    /// Copies of one effect that may sound at once; a further one is skipped. Two drops that land
    /// together start the same sound twice on the same sample, which doubles its level.
    static constexpr int kMaxCopiesOfOneEffect = 2;

    SdlMixerAudioBackend() = default;
    ~SdlMixerAudioBackend() override;

    /// Opens the audio device; false (one log line) when there is none.
    bool open();

    int play(const std::string& file, bool loop, float volume) override;
    AudioState getState(int id) const override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

private:
    /// One decoded sound in the device's format, and the mixer chunk that plays it.
    struct Sound {
        std::vector<float> samples; ///< what `chunk` points into, when we decoded it
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
    };

    std::unique_ptr<Sound> load(const std::string& path, bool loop);
    Mix_Chunk* effectFor(const std::string& path);
    int copiesPlaying(const Mix_Chunk* chunk) const;
    static void limitOutput(void* self, unsigned char* stream, int bytes);
    void close();

    bool open_ = false;
    int rate_ = 0;     ///< the device's frames per second
    int channels_ = 0; ///< the device's channels
    std::optional<Limiter> limiter_;
    int nextId_ = 0;
    std::map<std::string, std::unique_ptr<Sound>> effects_; ///< decoded effects by path, kept
    std::map<int, std::unique_ptr<Sound>> loops_;           ///< decoded loops by id, until stopped
    std::map<int, int> channelOfId_;                        ///< id → mixer channel
    std::vector<int> idOnChannel_;                          ///< mixer channel → id of the sound it last started
};

} // namespace ov
