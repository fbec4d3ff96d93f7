/*
 * Drives the static AudioEngine calls against a recording backend and checks what comes out.
 * Before each fixture test the engine is given a recorder, an observer and a log sink, and
 * afterwards all three are taken away, because they live in static state that outlasts a test. The
 * tests then read results from the states the engine returns, the recorder's list of calls, and
 * the event and log lines gathered in the fixture. The last test does without the fixture and
 * looks at the backend used when none is set.
 */
#include "platform/AudioEngine.h"
#include "core/Log.h"
#include "platform/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <set>

using ov::AudioEngine;
using ov::AudioState;
using ov::RecordingAudioBackend;

namespace {

/// The engine on a fresh recorder that knows only the files in `existing`.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<RecordingAudioBackend>(
            [this](const std::string& file) { return existing_.count(file) != 0; });
        // Taken before the move, which leaves `backend` empty. The engine owns the recorder, so
        // this pointer is good only until TearDown replaces the backend.
        recorder_ = backend.get();
        AudioEngine::setBackend(std::move(backend));
        // An event becomes its enum number, a space and the file name, so a whole run can be
        // compared as one vector of strings.
        AudioEngine::setObserver([this](AudioEngine::Event event, const std::string& file) {
            events_.push_back(std::to_string(static_cast<int>(event)) + " " + file);
        });
        previousSink_ = ov::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override
    {
        // The observer, the recorder's file check and the log sink all capture this fixture, so
        // they must be gone before it is destroyed.
        AudioEngine::setObserver(nullptr);
        AudioEngine::setBackend(nullptr);
        ov::setLogSink(previousSink_);
    }

    std::set<std::string> existing_{"click.mp3", "menuBg.mp3", "bg_00.mp3"};
    RecordingAudioBackend* recorder_ = nullptr;
    std::vector<std::string> events_;
    std::vector<std::string> logLines_;
    ov::LogSink previousSink_;
};

TEST_F(AudioEngineTest, LoopsPlayUntilStoppedAndEffectsEndAtOnce)
{
    int music = AudioEngine::play2d("menuBg.mp3", true, 0.5f);
    int effect = AudioEngine::play2d("click.mp3");
    ASSERT_GE(music, 0);
    ASSERT_GE(effect, 0);
    EXPECT_NE(music, effect);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);
    // On the recorder a sound without a loop is over at once: its id was valid, yet its state
    // already reads Error.
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::Error);

    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Error);
    EXPECT_EQ(AudioEngine::getState(AudioEngine::kInvalidId), AudioState::Error);

    const auto& calls = recorder_->calls();
    // Two plays, a pause, a resume and a stop. The state queries in between leave no entry.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].file, "menuBg.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    EXPECT_EQ(calls[0].id, music);
    EXPECT_EQ(calls[1].file, "click.mp3");
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[2].kind, RecordingAudioBackend::Call::Kind::PauseAll);
    EXPECT_EQ(calls[3].kind, RecordingAudioBackend::Call::Kind::ResumeAll);
    EXPECT_EQ(calls[4].kind, RecordingAudioBackend::Call::Kind::StopAll);
}

TEST_F(AudioEngineTest, MissingFileGivesInvalidIdAndOneLogLine)
{
    EXPECT_EQ(AudioEngine::play2d("nope.mp3"), AudioEngine::kInvalidId);
    // An empty name is not in `existing_` either, so it fails like a missing file, loop or not,
    // and adds the second log line.
    EXPECT_EQ(AudioEngine::play2d("", true), AudioEngine::kInvalidId);
    EXPECT_EQ(logLines_.size(), 2u);
    EXPECT_TRUE(events_.empty()) << "nothing sounded, nothing is reported";
}

TEST_F(AudioEngineTest, PausedEngineStaysSilentUntilResumed)
{
    int music = AudioEngine::play2d("menuBg.mp3", true);
    AudioEngine::pauseAll();
    // The file exists, so only the pause can be the reason for the refusal.
    EXPECT_EQ(AudioEngine::play2d("click.mp3"), AudioEngine::kInvalidId) << "effects are dropped while paused";
    int next = AudioEngine::play2d("bg_00.mp3", true);
    ASSERT_GE(next, 0);
    EXPECT_EQ(AudioEngine::getState(next), AudioState::Paused) << "a new loop waits for the resume";
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);
    EXPECT_EQ(AudioEngine::getState(next), AudioState::Playing);
    EXPECT_GE(AudioEngine::play2d("click.mp3"), 0);
}

TEST_F(AudioEngineTest, ObserverSeesWhatSounded)
{
    AudioEngine::play2d("click.mp3");
    AudioEngine::play2d("menuBg.mp3", true);
    AudioEngine::stopAll();
    // StopAll concerns no single file, so its line ends in the space with an empty name after it.
    const std::vector<std::string> expected{
        std::to_string(static_cast<int>(AudioEngine::Event::PlayOnce)) + " click.mp3",
        std::to_string(static_cast<int>(AudioEngine::Event::PlayLoop)) + " menuBg.mp3",
        std::to_string(static_cast<int>(AudioEngine::Event::StopAll)) + " ",
    };
    EXPECT_EQ(events_, expected);
}

TEST(AudioEngineDefault, WithoutAHostBackendSoundsAreRecordedSilently)
{
    AudioEngine::setBackend(nullptr);
    // After a null backend the engine still returns a usable one, and it accepts a file name
    // nobody announced.
    auto* recorder = dynamic_cast<RecordingAudioBackend*>(AudioEngine::getBackend());
    ASSERT_NE(recorder, nullptr);
    int id = AudioEngine::play2d("anything.mp3", true);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    AudioEngine::setBackend(nullptr);
}

} // namespace
