#include "platform/sdl/SdlMixerAudioBackend.h"

#include "assets/FileUtils.h"
#include "core/Log.h"
#include "platform/sdl/Mp3Decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <strings.h>

namespace ov {

namespace {

constexpr int kFrequency = 44100;  ///< output rate asked for, Hz
constexpr int kOutputChannels = 2; ///< stereo
constexpr int kChunkSize = 2048;   ///< mixer buffer, sample frames
constexpr int kMixerChannels = 32; ///< sounds that can play at once
constexpr int kLoopForever = -1;   ///< SDL_mixer's "repeat without end"
/// Frames of a loop's end put before it and of its start after it while it is resampled, so the
/// resampler sees the loop's own neighbours at both ends and the seam stays exact.
constexpr long kLoopMargin = 512;
#ifdef __EMSCRIPTEN__
/// A browser page has no threads to spare: a loop is decoded on the main thread, at once.
constexpr bool kDecodeLoopsAside = false;
#else
/// A loop is decoded on a thread of its own while the game goes on.
constexpr bool kDecodeLoopsAside = true;
#endif

int mixerVolume(float volume)
{
    float clamped = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    return static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f);
}

bool isMp3(const std::string& path)
{
    return path.size() > 4 && ::strcasecmp(path.c_str() + path.size() - 4, ".mp3") == 0;
}

// Also stops a channel still playing the chunk. Samples handed over with Mix_QuickLoad_RAW are not
// freed here; they stay with Sound::samples.
void freeChunk(Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }

} // namespace

SdlMixerAudioBackend::~SdlMixerAudioBackend() { close(); }

bool SdlMixerAudioBackend::open()
{
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); sounds are off", SDL_GetError());
        return false;
    }
    // The mix is made in float, so a sum above full scale reaches the limiter intact; SDL turns
    // it into whatever the device takes.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, kOutputChannels, kChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE)
        != 0) {
        log("audio: cannot open the audio device (%s); sounds are off", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The device may have settled on another rate or channel count, so load converts to the values
    // read here. A change of sample format was not allowed, which is why limitOutput can treat the
    // stream as floats.
    Mix_QuerySpec(&rate_, &format, &channels_);
    limiter_.emplace(rate_, channels_);
    // Registered once the limiter and channels_ are set, as the audio thread may call it at once.
    Mix_SetPostMix(&SdlMixerAudioBackend::limitOutput, this);
    int channels = Mix_AllocateChannels(kMixerChannels);
    // -1 marks a channel that has no id yet.
    idOnChannel_.assign(static_cast<size_t>(channels), -1);
    open_ = true;
    return true;
}

void SdlMixerAudioBackend::close()
{
    if (!open_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        loading_.clear();
        loadingVolume_.clear();
    }
    loaders_.clear(); // waits for each loader, which now drops what it decoded
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    effects_.clear();
    loops_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlMixerAudioBackend::limitOutput(void* self, unsigned char* stream, int bytes)
{
    auto* backend = static_cast<SdlMixerAudioBackend*>(self);
    // For example, 16384 bytes are 4096 floats, which on a stereo device make 2048 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / backend->channels_;
    backend->limiter_->process(reinterpret_cast<float*>(stream), frames);
}

// Reads no members but rate_ and channels_, which open sets before a sound can be asked for, so
// loaders can run it without the lock. Files other than mp3 are converted by the mixer itself and
// leave samples empty.
std::unique_ptr<SdlMixerAudioBackend::Sound> SdlMixerAudioBackend::load(const std::string& path, bool loop,
                                                                        std::string& error) const
{
    auto sound = std::make_unique<Sound>();
    if (!isMp3(path)) {
        sound->chunk = {Mix_LoadWAV(path.c_str()), freeChunk};
        if (!sound->chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        return sound;
    }

    std::optional<DecodedSound> decoded = Mp3Decoder::decode(path, error);
    if (!decoded) return nullptr;
    // Resampled with the sound's own channels (most are mono), then spread over the device's.
    const int inChannels = decoded->channels;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(inChannels), decoded->rate,
                                                 AUDIO_F32SYS, static_cast<Uint8>(inChannels), rate_);
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::vector<float>& in = decoded->samples;
    const long frames = static_cast<long>(in.size()) / inChannels;
    // A loop shorter than the margin lends its whole length. Effects do not wrap round, so they
    // get none.
    const long margin = loop ? std::min(frames, kLoopMargin) : 0;
    const int frameBytes = static_cast<int>(sizeof(float)) * inChannels;
    auto put = [&](long from, long count) {
        SDL_AudioStreamPut(stream, in.data() + from * inChannels, static_cast<int>(count) * frameBytes);
    };
    // For a loop of 1000 frames the resampler is fed frames 488 to 999, then 0 to 999, then 0 to
    // 511.
    put(frames - margin, margin);
    put(0, frames);
    put(0, margin);
    // Pushes out the frames the resampler still holds back; without it the end would be missing
    // from the count available.
    SDL_AudioStreamFlush(stream);
    std::vector<float> out(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    out.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float));

    // Keep the sound itself, without the margins, at the device's rate and with its channels.
    const double ratio = static_cast<double>(rate_) / decoded->rate;
    const long outFrames = static_cast<long>(out.size()) / inChannels;
    // The margin is measured in output frames here: 512 frames going from 48000 to 44100 Hz become
    // 470.4, so 470 are skipped. Both minimums keep the copy inside out if the resampler gives
    // fewer frames than the ratio predicts.
    const long skip = std::min(outFrames, std::lround(static_cast<double>(margin) * ratio));
    const long keep = std::min(outFrames - skip, std::lround(static_cast<double>(frames) * ratio));
    sound->samples.resize(static_cast<size_t>(keep) * static_cast<size_t>(channels_));
    for (long f = 0; f < keep; ++f) {
        const float* from = out.data() + (skip + f) * inChannels;
        float* to = sound->samples.data() + f * channels_;
        // Mono goes to every device channel. Otherwise channels match by index, and surplus device
        // channels repeat the sound's last one: with stereo on six channels, channels 2 to 5 take
        // channel 1.
        for (int c = 0; c < channels_; ++c) to[c] = from[inChannels == 1 ? 0 : std::min(c, inChannels - 1)];
    }
    if (sound->samples.empty()) {
        error = "no samples";
        return nullptr;
    }
    // The chunk points at these samples and does not copy them, so the vector must not be resized
    // from here on. Moving the unique_ptr is fine, as the Sound itself stays where it is.
    sound->chunk = {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                      static_cast<Uint32>(sound->samples.size() * sizeof(float))),
                    freeChunk};
    if (!sound->chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return sound;
}

// The returned pointer stays valid until close, since nothing else removes from effects_. A failed
// decode is not remembered, so the next request tries the file again.
SdlMixerAudioBackend::Sound* SdlMixerAudioBackend::effectFor(const std::string& path)
{
    auto it = effects_.find(path);
    if (it != effects_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<Sound> sound = load(path, false, error);
    if (!sound) {
        log("audio: cannot decode %s (%s)", path.c_str(), error.c_str());
        return nullptr;
    }
    return effects_.emplace(path, std::move(sound)).first->second.get();
}

int SdlMixerAudioBackend::copiesPlaying(const Mix_Chunk* chunk) const
{
    int copies = 0;
    for (size_t channel = 0; channel < idOnChannel_.size(); ++channel) {
        const int c = static_cast<int>(channel);
        // A channel still reports its last chunk after it has finished, so the chunk alone would
        // count sounds that are over. Paused copies do count.
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) ++copies;
    }
    return copies;
}

bool SdlMixerAudioBackend::start(int id, Mix_Chunk* chunk, bool loop, int volume)
{
    // Every channel busy: the sound is skipped, as a crowded mixer does.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || static_cast<size_t>(channel) >= idOnChannel_.size()) return false;
    // The volume is set before the start, so not even the first buffer sounds at another one; a
    // loop that starts while everything is paused stays silent until it is paused too.
    Mix_Volume(channel, paused_ ? 0 : volume);
    if (Mix_PlayChannel(channel, chunk, loop ? kLoopForever : 0) < 0) return false;
    // The real volume returns only once the channel is paused, ready for resumeAll.
    if (paused_) {
        Mix_Pause(channel);
        Mix_Volume(channel, volume);
    }
    // A finished sound keeps its id entries until its channel is used again; they are dropped
    // here, so the maps hold no more ids than there are channels.
    if (int previous = idOnChannel_[static_cast<size_t>(channel)]; previous >= 0) {
        channelOfId_.erase(previous);
        loops_.erase(previous);
    }
    idOnChannel_[static_cast<size_t>(channel)] = id;
    channelOfId_[id] = channel;
    return true;
}

void SdlMixerAudioBackend::loadLoop(int id, const std::string& path, int volume)
{
    std::string error;
    std::unique_ptr<Sound> sound = load(path, true, error);
    std::lock_guard<std::mutex> lock(mutex_);
    if (loading_.erase(id) == 0) return; // stopped while it was being decoded
    if (auto changed = loadingVolume_.find(id); changed != loadingVolume_.end()) {
        volume = changed->second; // the game changed it while the loop was being decoded
        loadingVolume_.erase(changed);
    }
    if (!sound) {
        failures_.push_back("audio: cannot decode " + path + " (" + error + ")");
        return;
    }
    if (!start(id, sound->chunk.get(), true, volume)) {
        failures_.push_back("audio: no free channel for " + path);
        return;
    }
    loops_.emplace(id, std::move(sound));
}

void SdlMixerAudioBackend::logFailures()
{
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock and written after it, so a loader never waits for the log.
        lines.swap(failures_);
    }
    for (const std::string& line : lines) log("%s", line.c_str());
}

void SdlMixerAudioBackend::forgetFinishedLoaders()
{
    loaders_.erase(std::remove_if(loaders_.begin(), loaders_.end(),
                                  [](const std::future<void>& loader) {
                                      // A future from std::async waits for its task when
                                      // destroyed. Only finished ones are erased, so this does not
                                      // block.
                                      return loader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                                  }),
                   loaders_.end());
}

int SdlMixerAudioBackend::play(const std::string& file, bool loop, float volume)
{
    if (!open_) return -1;
    logFailures();
    forgetFinishedLoaders();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("audio: cannot play '%s': file not found", file.c_str());
        return -1;
    }
    const int mixVolume = mixerVolume(volume * (loop ? kLoopVolume : kEffectVolume));

    if (loop && isMp3(path)) {
        // A file that does not open as an mp3 is refused now; the decoding goes on beside the game.
        std::string error;
        if (!Mp3Decoder::probe(path, error)) {
            log("audio: cannot decode %s (%s)", path.c_str(), error.c_str());
            return -1;
        }
        const int id = nextId_++;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            loading_.insert(id);
        }
        if (kDecodeLoopsAside) {
            loaders_.push_back(
                std::async(std::launch::async, [this, id, path, mixVolume] { loadLoop(id, path, mixVolume); }));
        } else {
            loadLoop(id, path, mixVolume);
        }
        return id;
    }

    std::unique_ptr<Sound> loopSound;
    Sound* effect = nullptr;
    Mix_Chunk* chunk = nullptr;
    if (loop) {
        std::string error;
        loopSound = load(path, true, error);
        if (!loopSound) {
            log("audio: cannot decode %s (%s)", path.c_str(), error.c_str());
            return -1;
        }
        chunk = loopSound->chunk.get();
    } else {
        effect = effectFor(path);
        if (!effect) return -1;
        chunk = effect->chunk.get();
    }
    const unsigned long long now = clock_ ? clock_() : SDL_GetTicks64();
    std::lock_guard<std::mutex> lock(mutex_);
    if (effect) {
        // A copy on top of one just started, or on top of enough copies, would only be louder.
        // Merged into the copies already sounding: played as far as the game (and the trace) is
        // concerned, under an id that reads as finished at once.
        if (effect->lastStart && now - *effect->lastStart < kCopySpacingMs) return nextId_++;
        if (copiesPlaying(chunk) >= kMaxCopiesOfOneEffect) return nextId_++;
    }
    const int id = nextId_++;
    if (!start(id, chunk, loop, mixVolume)) return -1;
    if (effect) effect->lastStart = now;
    if (loopSound) loops_.emplace(id, std::move(loopSound));
    return id;
}

void SdlMixerAudioBackend::setVolume(int id, float volume)
{
    if (!open_ || id < 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (loading_.count(id) != 0) {
        loadingVolume_[id] = mixerVolume(volume * kLoopVolume);
        return;
    }
    auto it = channelOfId_.find(id);
    if (it == channelOfId_.end()) return;
    const bool loop = loops_.count(id) != 0;
    Mix_Volume(it->second, mixerVolume(volume * (loop ? kLoopVolume : kEffectVolume)));
}

AudioState SdlMixerAudioBackend::getState(int id) const
{
    if (!open_ || id < 0) return AudioState::Error;
    std::lock_guard<std::mutex> lock(mutex_);
    // Looked up first, because a loop being decoded has no channel yet and would otherwise be
    // reported as an error.
    if (loading_.count(id) != 0) return paused_ ? AudioState::Paused : AudioState::Playing;
    auto it = channelOfId_.find(id);
    if (it == channelOfId_.end()) return AudioState::Error;
    int channel = it->second;
    // A sound that has played to its end gives the same answer as an unknown id.
    if (!Mix_Playing(channel)) return AudioState::Error;
    return Mix_Paused(channel) ? AudioState::Paused : AudioState::Playing;
}

void SdlMixerAudioBackend::stopAll()
{
    if (!open_) return;
    logFailures();
    std::lock_guard<std::mutex> lock(mutex_);
    loading_.clear();
    loadingVolume_.clear();
    Mix_HaltChannel(-1);
    channelOfId_.clear();
    idOnChannel_.assign(idOnChannel_.size(), -1);
    loops_.clear();
}

void SdlMixerAudioBackend::pauseAll()
{
    if (!open_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Flag and channels change under one lock, so a loop started by a loader either is already
    // playing and gets paused below, or sees the flag in start.
    paused_ = true;
    Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAll()
{
    if (!open_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = false;
    Mix_Resume(-1);
}

} // namespace ov
