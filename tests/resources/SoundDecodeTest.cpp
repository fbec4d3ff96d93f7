/*
 * Decodes the packaged sounds through SDL_mixer and checks how long they last. The fixture opens
 * the audio device for each test, and isLoop divides the sounds so that one test takes the short
 * effects and the other the long loops.
 */
#include "ResourceFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

using namespace restest;

namespace {

constexpr double kShortestLoop = 20.0;   // seconds: music and ambient loops
constexpr double kShortestEffect = 0.03; // seconds
constexpr double kLongestEffect = 3.0;   // seconds

bool isLoop(const std::string& name)
{
    return name == "menuBg.mp3" || name.rfind("bg_", 0) == 0 || name.rfind("bgsound_", 0) == 0;
}

class Sounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Audio must be initialised before the mixer opens a device; TearDown undoes the steps in
        // reverse.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

} // namespace

TEST_F(Sounds, EveryEffectDecodesAndIsShort)
{
    static const ResourceFiles files;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
    // Mix_LoadWAV converts a chunk to the opened format, which may differ from the requested one,
    // so the rate comes from the query. At 22050 Hz, mono, 16 bit, it is 44100 bytes per second.
    const double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    for (const Entry& e : files.ofKind("sound")) {
        if (isLoop(e.name)) continue;
        Mix_Chunk* chunk = Mix_LoadWAV((packagedDir() + "/" + e.name).c_str());
        ASSERT_NE(chunk, nullptr) << e.name << ": " << Mix_GetError();
        const double seconds = chunk->alen / bytesPerSecond;
        EXPECT_GE(seconds, kShortestEffect) << e.name;
        EXPECT_LE(seconds, kLongestEffect) << e.name;
        Mix_FreeChunk(chunk);
    }
}

TEST_F(Sounds, MusicAndAmbientLoopsDecodeAndLastLongEnough)
{
    static const ResourceFiles files;
    int loops = 0;
    for (const Entry& e : files.ofKind("sound")) {
        if (!isLoop(e.name)) continue;
        ++loops;
        Mix_Music* music = Mix_LoadMUS((packagedDir() + "/" + e.name).c_str());
        ASSERT_NE(music, nullptr) << e.name << ": " << Mix_GetError();
        EXPECT_GE(Mix_MusicDuration(music), kShortestLoop) << e.name;
        Mix_FreeMusic(music);
    }
    // menuBg.mp3, two bg_ files and three bgsound_ files.
    EXPECT_EQ(loops, 6);
}
