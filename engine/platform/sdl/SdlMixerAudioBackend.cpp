#include "platform/sdl/SdlMixerAudioBackend.h"

#include "assets/FileUtils.h"
#include "core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace ov {

namespace {

constexpr int kFrequency = 44100;  ///< output rate, Hz
constexpr int kOutputChannels = 2; ///< stereo
constexpr int kChunkSize = 2048;   ///< mixer buffer, sample frames
constexpr int kMixerChannels = 32; ///< effects that can sound at once
constexpr int kLoopForever = -1;   ///< SDL_mixer's "repeat without end"

int mixerVolume(float volume)
{
    float clamped = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    return static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

void SdlMixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlMixerAudioBackend::MusicDeleter::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

SdlMixerAudioBackend::~SdlMixerAudioBackend() { close(); }

bool SdlMixerAudioBackend::open()
{
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sounds are off", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        log("audio: cannot open the audio device (%s); sounds are off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int channels = Mix_AllocateChannels(kMixerChannels);
    idOnChannel_.assign(static_cast<size_t>(channels), -1);
    open_ = true;
    return true;
}

void SdlMixerAudioBackend::close()
{
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlMixerAudioBackend::chunkFor(const std::string& path)
{
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log("audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

int SdlMixerAudioBackend::playMusic(const std::string& path, float volume)
{
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_) {
        log("audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
        return -1;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(music_.get(), kLoopForever) != 0) {
        log("audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
        music_.reset();
        return -1;
    }
    musicId_ = nextId_++;
    return musicId_;
}

int SdlMixerAudioBackend::play(const std::string& file, bool loop, float volume)
{
    if (!open_) return -1;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("audio: cannot play '%s': file not found", file.c_str());
        return -1;
    }
    if (loop && !Mix_PlayingMusic()) return playMusic(path, volume);

    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? kLoopForever : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= idOnChannel_.size()) {
        // Every channel busy: the effect is skipped, as a crowded mixer does.
        return -1;
    }
    Mix_Volume(channel, mixerVolume(volume));
    int id = nextId_++;
    if (int previous = idOnChannel_[static_cast<size_t>(channel)]; previous >= 0) channelOfId_.erase(previous);
    idOnChannel_[static_cast<size_t>(channel)] = id;
    channelOfId_[id] = channel;
    return id;
}

AudioState SdlMixerAudioBackend::getState(int id) const
{
    if (!open_ || id < 0) return AudioState::Error;
    if (id == musicId_) {
        if (!Mix_PlayingMusic()) return AudioState::Error;
        return Mix_PausedMusic() ? AudioState::Paused : AudioState::Playing;
    }
    auto it = channelOfId_.find(id);
    if (it == channelOfId_.end()) return AudioState::Error;
    int channel = it->second;
    if (!Mix_Playing(channel)) return AudioState::Error;
    return Mix_Paused(channel) ? AudioState::Paused : AudioState::Playing;
}

void SdlMixerAudioBackend::stopAll()
{
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    musicId_ = -1;
    channelOfId_.clear();
    idOnChannel_.assign(idOnChannel_.size(), -1);
}

void SdlMixerAudioBackend::pauseAll()
{
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeAll()
{
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

} // namespace ov
