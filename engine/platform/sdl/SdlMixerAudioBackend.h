#pragma once
// Sound through SDL_mixer: effects are decoded once into memory and played on mixer channels;
// the first looping track streams as the mixer's music (further loops, rare, go on channels).
// File names are resource names, found through FileUtils.

#include "platform/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace ov {

class SdlMixerAudioBackend final : public AudioBackend {
public:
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
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    Mix_Chunk* chunkFor(const std::string& path);
    int playMusic(const std::string& path, float volume);
    void close();

    bool open_ = false;
    int nextId_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_; ///< decoded effects by path
    std::unique_ptr<_Mix_Music, MusicDeleter> music_;                        ///< the streaming loop
    int musicId_ = -1;
    std::map<int, int> channelOfId_; ///< id → mixer channel
    std::vector<int> idOnChannel_;   ///< mixer channel → id of the sound it last started
};

} // namespace ov
