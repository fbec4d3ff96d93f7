// The options screen: each row's steps, what is stored, what is heard at once, and stored values
// the game cannot take.

#include "MenuFixture.h"
#include "tests/TestName.h"

#include "app/GameOptions.h"
#include "app/SingletonGameState.h"
#include "menus/MenuScene.h"
#include "menus/OptionsScene.h"

#include "assets/SpriteFrameCache.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using Row = OptionsScene::Row;

// Fixture that opens the options screen directly, without the menu whose loading would bring in
// the atlas. The language preference is held by the device for the whole process, so it is cleared
// before and after each test; otherwise a Chinese choice in one test would reach the next.
class OptionsTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
        // An earlier test may have left the atlas in the shared cache, and then it is not read
        // again.
        if (!frames->isSpriteFramesWithFileLoaded("tex-img.plist")) frames->addSpriteFramesWithFile("tex-img.plist");
        ov::Device::setLanguagePreference(std::nullopt);
    }
    void TearDown() override
    {
        ov::Device::setLanguagePreference(std::nullopt);
        MenuFixture::TearDown();
    }
};

// `steps` are the directions, -1 or 1, given one after the other. `stored` is a number for the
// switches as well: 1 for on and 0 for off.
struct StepCase {
    const char* what;
    Row row;
    std::vector<int> steps;
    std::string shown;
    const char* key;
    int stored;
};

[[maybe_unused]] void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class OptionRow : public OptionsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OptionRow, StepsItsValueAndStoresItAtOnce)
{
    const StepCase& c = GetParam();
    useChinese(false);
    OptionsScene* options = run<OptionsScene>(OptionsScene::scene());
    ASSERT_NE(options, nullptr);
    // Goes straight to step(), without taps, so the test does not depend on where the arrows of a
    // row stand.
    for (int direction : c.steps) options->step(c.row, direction);
    EXPECT_EQ(options->valueText(c.row), c.shown);
    ov::SettingsStore* settings = ov::SettingsStore::getInstance();
    // The two switches are stored as booleans and the other rows as integers, so the key decides
    // how to read. The keys are compared as text, not as pointers. An integer that was never
    // stored reads as -1, which no case expects.
    const int stored =
        std::string(c.key) == GameOptions::kFullscreenKey || std::string(c.key) == GameOptions::kKeepShapeKey
            ? (settings->getBoolForKey(c.key) ? 1 : 0)
            : settings->getIntegerForKey(c.key, -1);
    EXPECT_EQ(stored, c.stored);
    // A store that is not dirty has nothing left to write, so step() must have flushed it by
    // itself.
    EXPECT_FALSE(settings->isDirty()) << "stored in one flush";
}

// Volumes go from 100 in steps of 10 and stop at both ends: twelve steps down reach 0 after ten
// and stay there. The languages form a ring of system 0, English 1 and Chinese 2, so one step back
// from 0 gives 2 and three steps forward end at 0 again.
const StepCase kStepCases[] = {
    {"music down twice", Row::Music, {-1, -1}, "80%", GameOptions::kMusicVolumeKey, 80},
    {"music stops at 100", Row::Music, {1, 1}, "100%", GameOptions::kMusicVolumeKey, 100},
    {"effects down to nothing", Row::Effects, std::vector<int>(12, -1), "0%", GameOptions::kEffectVolumeKey, 0},
    {"fullscreen on", Row::Fullscreen, {1}, "ON", GameOptions::kFullscreenKey, 1},
    {"fullscreen on and off", Row::Fullscreen, {1, -1}, "OFF", GameOptions::kFullscreenKey, 0},
    {"the shape kept", Row::Picture, {-1}, "KEEP 3:2", GameOptions::kKeepShapeKey, 1},
    {"English", Row::Language, {1}, "ENGLISH", GameOptions::kLanguageKey, 1},
    {"Chinese, the other way round", Row::Language, {-1}, "中文", GameOptions::kLanguageKey, 2},
    {"round to the system's again", Row::Language, {1, 1, 1}, "SYSTEM", GameOptions::kLanguageKey, 0},
};

INSTANTIATE_TEST_SUITE_P(OptionsTest, OptionRow, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return testname::fromWords(info.param.what);
                         });

// Separates what takes effect at once (the volumes) from what waits for the next screen (the
// language of the texts).
TEST_F(OptionsTest, TheVolumesAreHeardAtOnceAndTheLanguageFromTheNextScreen)
{
    useChinese(false);
    OptionsScene* options = run<OptionsScene>(OptionsScene::scene());
    ASSERT_NE(options, nullptr);
    SingletonGameState* state = SingletonGameState::share();
    for (int i = 0; i < 3; ++i) options->step(Row::Music, -1);
    EXPECT_EQ(state->getMusicVolume(), 70);
    // Ten steps of 10 take the effects from 100 to 0. The sounds are cleared only afterwards, as
    // the first steps could still be heard.
    for (int i = 0; i < 10; ++i) options->step(Row::Effects, -1);
    clearSounds();
    state->playEffect("click.mp3");
    EXPECT_TRUE(effects().empty()) << "at 0 % no effect is played";

    // The host named no language for this run: the player's choice decides.
    ov::Device::clearLanguageOverride();
    options->step(Row::Language, -1); // Chinese
    // The shared state already answers Chinese while this screen keeps its English texts, so the
    // screen must not ask for the language again after it is built.
    EXPECT_EQ(options->valueText(Row::Fullscreen), "OFF") << "this screen keeps its language";
    EXPECT_TRUE(state->isCN()) << "the next screen speaks Chinese";
    useChinese(false); // a language named for the run wins over the stored one
    EXPECT_FALSE(state->isCN());
    back();
    EXPECT_EQ(changes, std::vector<std::string>{"MenuScene"});
}

// Each case stores a single bad value, and the rows left out of the store must give their defaults
// too, so the same three checks fit all cases.
TEST_F(OptionsTest, StoredValuesOutOfRangeGiveTheDefaults)
{
    struct Case {
        const char* key;
        int value;
    };
    // The 55 lies between 0 and 100 but is no multiple of 10, the step of the volume rows, and is
    // refused like 101 and -10. Languages run from 0 to 2, so 3 and -1 lie just outside.
    const Case cases[] = {{GameOptions::kMusicVolumeKey, 101},
                          {GameOptions::kMusicVolumeKey, -10},
                          {GameOptions::kEffectVolumeKey, 55},
                          {GameOptions::kLanguageKey, 3},
                          {GameOptions::kLanguageKey, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        // Removes the bad value of the case before, which would otherwise be tested along with
        // this one.
        ov::SettingsStore::getInstance()->clear();
        ov::SettingsStore::getInstance()->setIntegerForKey(c.key, c.value);
        const GameOptions options = GameOptions::load();
        EXPECT_EQ(options.musicVolume, GameOptions::kMaxVolume);
        EXPECT_EQ(options.effectVolume, GameOptions::kMaxVolume);
        EXPECT_EQ(options.language, GameLanguage::System);
    }
    ov::SettingsStore::getInstance()->clear();
    // The counterpart to the refused 55: a multiple of 10 within the range is taken as it is.
    ov::SettingsStore::getInstance()->setIntegerForKey(GameOptions::kEffectVolumeKey, 30);
    EXPECT_EQ(GameOptions::load().effectVolume, 30);
}

} // namespace
