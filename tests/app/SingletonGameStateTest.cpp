// The game state's first-start grant and its sound rules, over a fresh settings store and a
// recording audio backend.

#include "app/SingletonGameState.h"
#include "platform/AudioEngine.h"
#include "platform/Device.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Call = ov::RecordingAudioBackend::Call;

// The fixture and the game state work on this one shared store, so a key written here is what the
// next restoreFromSettings() reads.
ov::SettingsStore& settings() { return *ov::SettingsStore::getInstance(); }

// The state from share() is reused by the tests, so SetUp resets its sound fields by hand.
// bubbleCount is not among them: a test that checks it first assigns it or calls
// restoreFromSettings().
class SingletonGameStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings().clear();
        auto recorder = std::make_unique<ov::RecordingAudioBackend>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        audio = recorder.get();
        ov::AudioEngine::setBackend(std::move(recorder));
        state = SingletonGameState::share();
        state->musicOn = true;
        state->soundOn = true;
        state->musicName.clear();
        // A name or id left over from an earlier test could make playBackSound() take its track
        // for one that is already running.
        state->musicAudioId = ov::AudioEngine::kInvalidId;
    }
    // The language override lives outside the fixture and would otherwise carry over into the next
    // test.
    void TearDown() override { ov::Device::clearLanguageOverride(); }

    /// The files of every play call, in order, with "~" after a looped one.
    std::vector<std::string> plays() const
    {
        std::vector<std::string> files;
        // Calls of other kinds, such as stops, are skipped, so a looped menuBg.mp3 that is played
        // and then stopped gives just "menuBg.mp3~".
        for (const Call& call : audio->calls())
            if (call.kind == Call::Kind::Play) files.push_back(call.file + (call.loop ? "~" : ""));
        return files;
    }

    ov::RecordingAudioBackend* audio = nullptr; // owned by the audio engine
    SingletonGameState* state = nullptr;
};

TEST_F(SingletonGameStateTest, FirstStartGrantsTwoBubblesOnce)
{
    state->restoreFromSettings();
    EXPECT_EQ(state->bubbleCount, 2);
    EXPECT_TRUE(settings().getBoolForKey("FirstInitGame"));
    // The default of -99 differs from the grant, so a key that was never written cannot pass for a
    // stored 2.
    EXPECT_EQ(settings().getIntegerForKey("AntivirusBubbleCount", -99), 2);
}

TEST_F(SingletonGameStateTest, LaterStartsKeepTheStoredCount)
{
    struct Case {
        const char* stored;
        std::function<void()> edit;
        int expected;
    };
    // With the marker set there is no grant, so a missing or mistyped count reads as 0 and not as
    // 2. A negative count is kept as it is.
    const Case cases[] = {
        {"count 0", [] { settings().setIntegerForKey("AntivirusBubbleCount", 0); }, 0},
        {"count 5", [] { settings().setIntegerForKey("AntivirusBubbleCount", 5); }, 5},
        {"negative count", [] { settings().setIntegerForKey("AntivirusBubbleCount", -3); }, -3},
        {"missing count", [] { settings().removeKey("AntivirusBubbleCount"); }, 0},
        {"count of wrong type", [] { settings().setStringForKey("AntivirusBubbleCount", "two"); }, 0},
    };
    for (const Case& c : cases) {
        settings().clear();
        // The marker goes in before the restore; without it each case would count as a first start
        // and end at 2.
        settings().setBoolForKey("FirstInitGame", true);
        c.edit();
        state->restoreFromSettings();
        EXPECT_EQ(state->bubbleCount, c.expected) << c.stored;
    }
}

// An integer 1 is not accepted as the boolean marker, so the grant replaces the stored 7 with 2.
TEST_F(SingletonGameStateTest, MarkerOfWrongTypeCountsAsFirstStart)
{
    settings().setIntegerForKey("FirstInitGame", 1);
    settings().setIntegerForKey("AntivirusBubbleCount", 7);
    state->restoreFromSettings();
    EXPECT_EQ(state->bubbleCount, 2);
}

// The argument is a change and not a new total: 0 with -1 gives -1, which is written to the store
// in the same call.
TEST_F(SingletonGameStateTest, SetBubbleCountStoresNewTotalEvenBelowZero)
{
    state->bubbleCount = 0;
    state->setBubbleCount(-1);
    EXPECT_EQ(state->bubbleCount, -1);
    EXPECT_EQ(settings().getIntegerForKey("AntivirusBubbleCount", -99), -1);
}

// The count never wraps round: a change stops at the bounds, and a stored count beyond them (a
// hand-edited file, or one written before the bounds) reads as the bound.
TEST_F(SingletonGameStateTest, BubbleCountStaysWithinItsBounds)
{
    struct Case {
        int stored;
        int delta;
        int read;  // the count after the start
        int after; // the count (and the stored value) after the change
    };
    // The stored count is bounded first and the change applied after: INT_MAX with -1 reads as
    // 99999 and ends at 99998. In the last case 5 + INT_MAX does not fit in an int, so the sum
    // must be bounded without overflowing.
    const Case cases[] = {
        {INT_MAX, 1, 99999, 99999},  {INT_MAX, -1, 99999, 99998}, {99999, 1, 99999, 99999},
        {99998, 5, 99998, 99999},    {INT_MIN, -1, -99999, -99999}, {0, -1, 0, -1},
        {5, INT_MAX, 5, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.delta));
        settings().clear();
        settings().setBoolForKey("FirstInitGame", true);
        settings().setIntegerForKey("AntivirusBubbleCount", c.stored);
        state->restoreFromSettings();
        EXPECT_EQ(state->bubbleCount, c.read);
        state->setBubbleCount(c.delta);
        EXPECT_EQ(state->bubbleCount, c.after);
        // The store must hold the bounded total too: after INT_MAX with 1 it contains 99999.
        EXPECT_EQ(settings().getIntegerForKey("AntivirusBubbleCount", -99), c.after);
    }
}

TEST_F(SingletonGameStateTest, EffectsFollowTheSoundSwitch)
{
    state->playEffect("click.mp3");
    state->soundOn = false;
    state->playEffect("pop.mp3");
    // The missing "~" also shows that an effect is played once and not looped.
    EXPECT_EQ(plays(), std::vector<std::string>{"click.mp3"});
}

TEST_F(SingletonGameStateTest, RunningTrackIsNotRestarted)
{
    state->playBackSound("menuBg.mp3");
    state->playBackSound("menuBg.mp3");
    EXPECT_EQ(plays(), std::vector<std::string>{"menuBg.mp3~"});
}

// Any of the three ambient files is accepted, so the test does not depend on which one is picked.
// The single play call shows that the requested bg_00.mp3 was not started as well.
TEST_F(SingletonGameStateTest, MusicOffPlaysAnAmbientLoopInstead)
{
    state->musicOn = false;
    state->playBackSound("bg_00.mp3");
    ASSERT_EQ(plays().size(), 1u);
    const std::string played = audio->calls().back().file;
    EXPECT_TRUE(played == "bgsound_00.mp3" || played == "bgsound_01.mp3" || played == "bgsound_02.mp3") << played;
    // musicName holds the file that was really started, not the one asked for.
    EXPECT_EQ(state->musicName, played);
}

TEST_F(SingletonGameStateTest, MusicBackOnInStageTwelvePlaysSecondTrack)
{
    state->playBackSound("bg_00.mp3");
    state->musicOn = false;
    state->stopBackSound();
    state->musicOn = true;
    state->playBackSound("bg_01.mp3");
    EXPECT_EQ(plays().back(), "bg_01.mp3~");
}

TEST_F(SingletonGameStateTest, StopBackSoundLeavesTheTrackToBeStartedAgain)
{
    state->playBackSound("menuBg.mp3");
    state->stopBackSound();
    // Stopping keeps the name, so musicName alone does not tell whether a track is sounding.
    EXPECT_EQ(state->musicName, "menuBg.mp3");
    state->playBackSound("menuBg.mp3");
    EXPECT_EQ(plays().back(), "menuBg.mp3~");
}

// The override changes between the two calls, so an answer remembered from the first would fail
// the second.
TEST_F(SingletonGameStateTest, ChineseIsAskedEveryTime)
{
    ov::Device::setLanguageOverride(ov::LanguageType::Chinese);
    EXPECT_TRUE(state->isCN());
    ov::Device::setLanguageOverride(ov::LanguageType::English);
    EXPECT_FALSE(state->isCN());
}

} // namespace
