// The SDL_mixer backend on SDL's dummy audio driver (no sound card needed).

#include "platform/sdl/SdlMixerAudioBackend.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <vector>

using ov::AudioState;
using ov::SdlMixerAudioBackend;

namespace {

constexpr uint32_t kRate = 22050;
constexpr uint32_t kSamples = kRate; // one second of silence

// Low byte first, as RIFF wants, whatever the host's byte order: 22050 is 0x5622 and goes out as
// 22 56. put32 builds on this and sends its low half first.
void put16(std::ofstream& out, uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

/// Writes a mono 16-bit PCM wave of silence.
void writeWave(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = kSamples * 2;
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of "WAVE", 8 + 16 of the format chunk and 8
    // of the data header make 36, plus 44100 bytes of samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. They follow from mono
    // and 16 bits, so a change to either has to reach all three, and dataBytes too.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/ovindo-mixer-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        wave_ = dir_ + "/beep.wav";
        writeWave(wave_);
        previousSink_ = ov::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
        // SDL chooses its driver when audio is initialised, so the variable has to be set before
        // this call. A skip here still runs TearDown, which gives the log sink back and removes
        // the files.
        if (!backend_.open()) GTEST_SKIP() << "no SDL audio, even the dummy driver";
    }
    void TearDown() override
    {
        // The sink writes into logLines_, and members are destroyed in reverse order, logLines_
        // before backend_. The sink therefore has to be replaced before the fixture goes.
        ov::setLogSink(previousSink_);
        // rmdir takes only an empty directory, so a test that writes more files there has to
        // remove them itself.
        std::remove(wave_.c_str());
        ::rmdir(dir_.c_str());
    }

    std::string dir_;
    std::string wave_;
    SdlMixerAudioBackend backend_;
    std::vector<std::string> logLines_;
    ov::LogSink previousSink_;
};

TEST_F(SdlMixerAudioBackendTest, IdsFollowPlayPauseResumeAndStop)
{
    int effect = backend_.play(wave_, false, 1.0f);
    int music = backend_.play(wave_, true, 0.5f);
    int secondLoop = backend_.play(wave_, true, 0.5f); // a second loop beside the first
    ASSERT_GE(effect, 0);
    ASSERT_GE(music, 0);
    ASSERT_GE(secondLoop, 0);
    EXPECT_NE(effect, music);
    // The wave lasts one second, so the effect must be asked about soon after its play; the loops
    // do not run out.
    EXPECT_EQ(backend_.getState(effect), AudioState::Playing);
    EXPECT_EQ(backend_.getState(music), AudioState::Playing);
    EXPECT_EQ(backend_.getState(secondLoop), AudioState::Playing);

    backend_.pauseAll();
    EXPECT_EQ(backend_.getState(music), AudioState::Paused);
    EXPECT_EQ(backend_.getState(secondLoop), AudioState::Paused);
    backend_.resumeAll();
    EXPECT_EQ(backend_.getState(music), AudioState::Playing);

    backend_.stopAll();
    EXPECT_EQ(backend_.getState(effect), AudioState::Error);
    EXPECT_EQ(backend_.getState(music), AudioState::Error);
    EXPECT_EQ(backend_.getState(secondLoop), AudioState::Error);
    // An id that play() did not give out reads just like a stopped one, and asking about it logs
    // nothing.
    EXPECT_EQ(backend_.getState(12345), AudioState::Error);
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(SdlMixerAudioBackendTest, OneEffectSoundsInAtMostTwoCopiesStartedApart)
{
    // A copy that would not sound of its own is merged: it counts as played (so the game and the
    // trace see what was asked for), and its id reads as finished at once.
    unsigned long long now = 1000;
    // Copy spacing is measured on this counter, which moves only where the test adds to it,
    // however slowly the test runs.
    backend_.setClock([&now] { return now; });
    auto expectMerged = [this](int id, const char* why) {
        EXPECT_GE(id, 0) << why;
        EXPECT_EQ(backend_.getState(id), AudioState::Error) << why;
    };
    const int first = backend_.play(wave_, false, 1.0f);
    EXPECT_EQ(backend_.getState(first), AudioState::Playing);
    expectMerged(backend_.play(wave_, false, 1.0f), "in the same moment: it would only double the first");
    now += SdlMixerAudioBackend::kCopySpacingMs - 1;
    expectMerged(backend_.play(wave_, false, 1.0f), "just too soon");
    // Starts at 1 because `first` is already one of the allowed copies; with a limit of two the
    // body runs once.
    for (int copy = 1; copy < SdlMixerAudioBackend::kMaxCopiesOfOneEffect; ++copy) {
        // In the first pass this is a full spacing after the merged attempt and nearly two after
        // the first copy, so a copy is due whichever of them the backend counts from.
        now += SdlMixerAudioBackend::kCopySpacingMs;
        const int id = backend_.play(wave_, false, 1.0f);
        EXPECT_EQ(backend_.getState(id), AudioState::Playing) << "copy " << copy;
    }
    // The spacing is respected here, so only the number of copies already sounding can merge this
    // one.
    now += SdlMixerAudioBackend::kCopySpacingMs;
    expectMerged(backend_.play(wave_, false, 1.0f), "one copy too many");
    const std::string other = dir_ + "/other.wav";
    writeWave(other);
    EXPECT_GE(backend_.play(other, false, 1.0f), 0); // another effect still plays
    EXPECT_GE(backend_.play(wave_, true, 1.0f), 0);  // and so does the same sound as a loop
    backend_.stopAll();
    EXPECT_GE(backend_.play(wave_, false, 1.0f), 0); // stopped copies count no more
    EXPECT_TRUE(logLines_.empty());
    std::remove(other.c_str());
}

TEST_F(SdlMixerAudioBackendTest, AnMp3LoopPlaysFromTheMomentItIsAskedFor)
{
    // Its decoding goes on beside the game; meanwhile it counts as playing, pauses and stops.
    const std::string music = std::string(OVINDO_RESOURCE_ROOT) + "/iPhoneHD/bg_00.mp3";
    const int first = backend_.play(music, true, 1.0f);
    ASSERT_GE(first, 0);
    EXPECT_EQ(backend_.getState(first), AudioState::Playing);
    backend_.pauseAll();
    EXPECT_EQ(backend_.getState(first), AudioState::Paused);
    backend_.resumeAll();
    EXPECT_EQ(backend_.getState(first), AudioState::Playing);
    backend_.stopAll();
    EXPECT_EQ(backend_.getState(first), AudioState::Error);

    const int second = backend_.play(music, true, 1.0f);
    EXPECT_NE(second, first);
    EXPECT_EQ(backend_.getState(second), AudioState::Playing);
    const std::string broken = dir_ + "/broken.mp3";
    // The unnamed stream closes at the end of the statement, so the text is on disk before play()
    // opens the file.
    std::ofstream(broken) << "ID3 not really";
    EXPECT_EQ(backend_.play(broken, true, 1.0f), -1); // refused at once, not after its decoding
    EXPECT_EQ(logLines_.size(), 1u);
    std::remove(broken.c_str());
}

TEST_F(SdlMixerAudioBackendTest, MissingOrBrokenFilesGiveNoIdAndOneLine)
{
    EXPECT_EQ(backend_.play(dir_ + "/missing.mp3", false, 1.0f), -1);
    const std::string broken = dir_ + "/broken.wav";
    std::ofstream(broken) << "RIFF not really";
    EXPECT_EQ(backend_.play(broken, false, 1.0f), -1);
    EXPECT_EQ(backend_.play(broken, true, 1.0f), -1);
    // One line for each refused play: the broken file is reported again when it is asked for as a
    // loop.
    EXPECT_EQ(logLines_.size(), 3u);
    std::remove(broken.c_str());
}

} // namespace
