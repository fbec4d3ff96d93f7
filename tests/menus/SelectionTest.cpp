// The box and stage selections over hand-written stored progress: which boxes and stages open,
// the scores shown, what a tap plays and where it leads; the drag and glide of the box strip; the
// back buttons and keys; and stored progress the game cannot read.

#include "MenuFixture.h"
#include "tests/TestName.h"

#include "app/SingletonGameState.h"
#include "menus/AllStageScene.h"
#include "menus/Intro.h"
#include "menus/StageScene.h"
#include "store/TvSqlGame.h"

#include "assets/SpriteFrameCache.h"
#include "core/Format.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <ostream>

namespace {

/// The centres of the first two box pictures while the strip stands on box 1.
const ov::Vec2 kFirstBox{240, 160};
// Neighbouring box pictures stand 480 / 2.2, about 218.18, apart, so the second centre is at x
// 458.18.
const ov::Vec2 kSecondBox{240 + 480 / 2.2f, 160};
const ov::Vec2 kBackButton{36, 32};

std::vector<int> scoresOf(int count, int score) { return std::vector<int>(static_cast<size_t>(count), score); }

/// Appends a raw stage record to the store, as a hand-edited or damaged file may hold it.
void addRawRecord(int stage, int score, int box)
{
    // Writes the keys directly and goes round TvSqlGame, so stages and boxes that the game lacks
    // get in as they are. Records are numbered from 0: with a count of 2 the new one gets the
    // suffix 2 and the count becomes 3.
    ov::SettingsStore* settings = ov::SettingsStore::getInstance();
    const int n = settings->getIntegerForKey("STAGEINFOS_COUNT", 0);
    settings->setIntegerForKey(ov::format("STAGEINFOS_STAGE_%d", n), stage);
    settings->setIntegerForKey(ov::format("STAGEINFOS_SCORE_%d", n), score);
    settings->setIntegerForKey(ov::format("STAGEINFOS_BOXID_%d", n), box);
    settings->setIntegerForKey("STAGEINFOS_COUNT", n + 1);
}

// Fixture for both selection screens. They are opened directly here, without the main menu, so the
// atlas of their pictures has to be loaded first.
class SelectionTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
        if (!frames->isSpriteFramesWithFileLoaded("tex-img.plist")) frames->addSpriteFramesWithFile("tex-img.plist");
    }

    AllStageScene* openBoxes() { return run<AllStageScene>(AllStageScene::scene()); }
    // The box must be set before the scene is built, because the stage screen takes its box from
    // the shared state while it is put together.
    StageScene* openStages(int box)
    {
        SingletonGameState::share()->box = box;
        return run<StageScene>(StageScene::scene());
    }

    /// "L" for a locked picture, "-" for an open one, per box picture 1 to 4.
    static std::string locks(const AllStageScene* boxes)
    {
        std::string marks;
        // The fifth picture is left out. A picture that does not exist gives "-" like an open one,
        // so the result proves open boxes only together with a check that the pictures are there.
        for (int tag = 1; tag <= 4; ++tag) {
            const ov::Node* picture = boxes->getChildByTag(tag);
            marks += picture && picture->getChildByTag(AllStageScene::kLockTag) ? "L" : "-";
        }
        return marks;
    }
    /// "o" for an open stage button, "x" for a locked one, stages 1 to 20.
    static std::string openStagesOf(const StageScene* stages)
    {
        // A stage without a button keeps its "?", which no expected text contains, so a gap in the
        // grid fails the comparison.
        std::string marks(20, '?');
        const ov::Node* menu = stages->getChildByTag(StageScene::kMenuTag);
        if (!menu) return marks;
        for (ov::Node* item : menu->getChildren()) {
            const int stage = item->getTag();
            // The tag is the stage number, and other children of the menu are skipped. Open and
            // locked buttons are told apart by their z-order, so a change of kOpenOrder's use in
            // the scene shows up here.
            if (stage >= 1 && stage <= 20)
                marks[static_cast<size_t>(stage - 1)] = item->getLocalZOrder() == StageScene::kOpenOrder ? 'o' : 'x';
        }
        return marks;
    }
    /// The score labels of the stage selection, in grid order.
    static std::vector<std::string> stageScores(const StageScene* stages)
    {
        std::vector<std::string> texts;
        for (ov::Node* child : stages->getChildren()) {
            // The tag keeps other labels on the screen out of the list. The order is that of the
            // children, so scores must be added stage by stage.
            if (child->getTag() != StageScene::kScoreTag) continue;
            if (auto* label = dynamic_cast<ov::LabelBMFont*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
    // Centre of a stage's button from the scene's own constants, five to a row and downwards.
    // Stage 7 gives i = 6, which is column 1 and row 1, both counted from 0. `stage` must be 1 to
    // 20.
    static ov::Vec2 stageButton(int stage)
    {
        const int i = stage - 1;
        return {StageScene::kFirstColumnX + StageScene::kColumnStep * static_cast<float>(i % 5),
                StageScene::kFirstRowY - StageScene::kRowStep * static_cast<float>(i / 5)};
    }
};

// `locks` is written as locks() returns it. An empty `secondBoxChanges` means that the tap on box
// 2 is refused.
struct RecordsCase {
    int records;
    const char* locks;
    std::vector<std::string> secondBoxTap; // effects
    std::vector<std::string> secondBoxChanges;
};

[[maybe_unused]] void PrintTo(const RecordsCase& c, std::ostream* os) { *os << c.records << " records"; }

class BoxTwoByRecords : public SelectionTest, public ::testing::WithParamInterface<RecordsCase> {};

// Fills box 1 with a number of records of 10 points each, compares locks and labels, and then taps
// box 2.
TEST_P(BoxTwoByRecords, OpensWithTwentyRecordsInBoxOne)
{
    const RecordsCase& c = GetParam();
    storeRecords(0, scoresOf(c.records, 10));
    AllStageScene* boxes = openBoxes();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(locks(boxes), c.locks);
    // Nineteen records give 190 and so "score:00190". The total further down reuses the digits:
    // substr(6) cuts off the six characters of "score:", which leaves "total:00190", since box 2
    // adds nothing.
    const std::string score = ov::format("score:%05d", c.records * 10);
    EXPECT_EQ(labelTexts(boxes->getChildByTag(1)), (std::vector<std::string>{"1", score}));
    EXPECT_EQ(labelTexts(boxes->getChildByTag(2)), (std::vector<std::string>{"2", "score:00000"}));
    EXPECT_EQ(labelTexts(boxes->getChildByTag(3)), (std::vector<std::string>{"3", "coming soon!"}));
    EXPECT_EQ(labelTexts(boxes->getChildByTag(5)), std::vector<std::string>{"5"});
    EXPECT_EQ(labelTexts(boxes->getChildByTag(AllStageScene::kTotalTag)),
              std::vector<std::string>{"total:" + score.substr(6)});

    tap(kSecondBox);
    EXPECT_EQ(effects(), c.secondBoxTap);
    EXPECT_EQ(changes, c.secondBoxChanges);
    // The shared box changes with an accepted tap alone; a refused one leaves it at 0.
    EXPECT_EQ(SingletonGameState::share()->box, c.secondBoxChanges.empty() ? 0 : 1);
}

// 19 and 20 stand on both sides of the limit.
INSTANTIATE_TEST_SUITE_P(SelectionTest, BoxTwoByRecords,
                         ::testing::Values(RecordsCase{0, "-LLL", {"sound11.mp3"}, {}},
                                           RecordsCase{19, "-LLL", {"sound11.mp3"}, {}},
                                           RecordsCase{20, "--LL", {"click.mp3"}, {"StageScene"}}),
                         [](const ::testing::TestParamInfo<RecordsCase>& info) {
                             return std::to_string(info.param.records) + "Records";
                         });

struct OpenStagesCase {
    int firstStage, lastStage; // box 1 holds a record of each of these stages
    const char* boxOneStages;
    const char* locks;
    std::vector<std::string> secondBoxTap;
};

[[maybe_unused]] void PrintTo(const OpenStagesCase& c, std::ostream* os)
{
    *os << "stages " << c.firstStage << " to " << c.lastStage;
}

class BoxTwoByOpenStages : public SelectionTest, public ::testing::WithParamInterface<OpenStagesCase> {};

// Shows that open stages count, not the number of records. Stage 1 is open without a record, so
// records of stages 2 to 20 open all twenty stages and with them box 2. The same number of records
// for stages 1 to 19 leaves stage 20 and box 2 locked.
TEST_P(BoxTwoByOpenStages, OpensWhenEveryStageOfBoxOneIsOpen)
{
    const OpenStagesCase& c = GetParam();
    storeRecords(0, {});
    for (int stage = c.firstStage; stage <= c.lastStage; ++stage) TvSqlGame::sharedManager()->upStageInfo(0, stage, 10);
    EXPECT_EQ(openStagesOf(openStages(0)), c.boxOneStages);
    // The strip opens on the current box. With box 0 the second picture stands at kSecondBox,
    // where the tap below expects it.
    SingletonGameState::share()->box = 0;
    EXPECT_EQ(locks(openBoxes()), c.locks);
    // Leaves out whatever the two screens played while opening.
    clearSounds();
    tap(kSecondBox);
    EXPECT_EQ(effects(), c.secondBoxTap);
    EXPECT_EQ(SingletonGameState::share()->box, c.secondBoxTap == std::vector<std::string>{"click.mp3"} ? 1 : 0);
}

// Box 2 opens by the stage selection's own rule: once every stage of box 1 shows open there.
INSTANTIATE_TEST_SUITE_P(SelectionTest, BoxTwoByOpenStages,
                         ::testing::Values(OpenStagesCase{1, 19, "ooooooooooooooooooox", "-LLL", {"sound11.mp3"}},
                                           OpenStagesCase{1, 20, "oooooooooooooooooooo", "--LL", {"click.mp3"}},
                                           OpenStagesCase{2, 20, "oooooooooooooooooooo", "--LL", {"click.mp3"}}),
                         [](const ::testing::TestParamInfo<OpenStagesCase>& info) {
                             return "Stages" + std::to_string(info.param.firstStage) + "To"
                                    + std::to_string(info.param.lastStage);
                         });

// With both lists empty the tap must fall on nothing that answers, not even with the refusing
// sound.
struct BoxTapCase {
    const char* what;
    ov::Vec2 at;
    std::vector<std::string> effects;
    std::vector<std::string> changes;
};

[[maybe_unused]] void PrintTo(const BoxTapCase& c, std::ostream* os) { *os << c.what; }

class BoxTap : public SelectionTest, public ::testing::WithParamInterface<BoxTapCase> {};

TEST_P(BoxTap, OnTheFirstBoxOrBesideIt)
{
    const BoxTapCase& c = GetParam();
    openBoxes();
    tap(c.at);
    EXPECT_EQ(effects(), c.effects);
    EXPECT_EQ(changes, c.changes);
    // The box and the fade can be judged just when the tap was accepted.
    if (!c.changes.empty()) {
        EXPECT_EQ(SingletonGameState::share()->box, 0);
        EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);
        EXPECT_EQ(fadeColor(), "white");
    }
}

// The tap area is smaller than the picture: 75 to the side and 75 down from the centre still
// counts, while 80 straight up does not. The miss must also stay silent, unlike a tap on a locked
// box.
INSTANTIATE_TEST_SUITE_P(
    SelectionTest, BoxTap,
    ::testing::Values(
        BoxTapCase{"box 1", kFirstBox, {"click.mp3"}, {"StageScene"}},
        BoxTapCase{"box 1 inside its central 80 %", kFirstBox + ov::Vec2(75, -75), {"click.mp3"}, {"StageScene"}},
        BoxTapCase{"box 1 outside its central 80 %", kFirstBox + ov::Vec2(0, 80), {}, {}},
        BoxTapCase{"the sky", {240, 300}, {}, {}}),
    [](const ::testing::TestParamInfo<BoxTapCase>& info) { return testname::fromWords(info.param.what); });

// The boxes still to come and the fifth picture only refuse, however full box 1 is.
TEST_F(SelectionTest, ATapOnTheBoxesStillToComeOnlyRefuses)
{
    // Twenty records open box 2, so a refusal below cannot come from too little progress.
    storeRecords(0, scoresOf(20, 10));
    SingletonGameState::share()->box = 1;
    AllStageScene* boxes = openBoxes();
    for (int tag = 3; tag <= 5; ++tag) {
        SCOPED_TRACE(tag);
        clearSounds();
        // Computes the shift from where the picture stands now, as the strip has moved in the
        // round before. It starts on box 2, so picture 3 is at 458.18 and dx is -218.18; the tap
        // on (240, 160) then meets the picture being tested.
        const float dx = 240 - boxes->getChildByTag(tag)->getPositionX();
        boxes->moveStagePos(dx);
        tap({240, 160});
        EXPECT_EQ(effects(), std::vector<std::string>{"sound11.mp3"});
        EXPECT_TRUE(changes.empty());
    }
}

// `tap` says that the movement is too short for a drag and must open the box; `centred` is then
// not looked at.
struct DragCase {
    float dx;
    bool tap;
    int centred; // the picture at the middle after the glide
};

[[maybe_unused]] void PrintTo(const DragCase& c, std::ostream* os) { *os << "dx " << c.dx; }

class BoxDrag : public SelectionTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BoxDrag, AShortOneIsATapALongerOneGlidesToTheNearestPicture)
{
    const DragCase& c = GetParam();
    AllStageScene* boxes = openBoxes();
    ASSERT_NE(boxes, nullptr);
    drag(kFirstBox, kFirstBox + ov::Vec2(c.dx, 0));
    EXPECT_EQ(changes.size(), c.tap ? 1u : 0u);
    // A tap leads to another scene and nothing glides, so the rest does not apply.
    if (c.tap) return;
    const auto& pictures = boxes->getBoxSprites();
    // Looks once during the glide and once after it: at 0.5 s the picture must not have arrived,
    // and at 1.05 s it must stand exactly at 240. `centred` counts from 1 and the list from 0.
    seconds(0.5);
    EXPECT_NE(pictures.at(static_cast<size_t>(c.centred - 1))->getPositionX(), 240.0f) << "still gliding";
    seconds(0.55);
    EXPECT_FLOAT_EQ(pictures.at(static_cast<size_t>(c.centred - 1))->getPositionX(), 240.0f);
    // All pictures must have moved together. The spacing is compared with a small tolerance
    // because the positions are sums of rounded floats.
    for (size_t i = 1; i < pictures.size(); ++i)
        EXPECT_NEAR(pictures.at(i)->getPositionX() - pictures.at(i - 1)->getPositionX(), 480 / 2.2f, 1e-3);
}

// A movement of 4 is still a tap and 5 is a drag. After -150, picture 1 is at 90 and picture 2 at
// 308.18, so picture 2 is nearer. After -300, picture 2 at 158.18 is nearer than picture 3 at
// 376.36. After 100 there is no picture further left, and the strip returns to the first.
INSTANTIATE_TEST_SUITE_P(SelectionTest, BoxDrag,
                         ::testing::Values(DragCase{4, true, 1}, DragCase{-4, true, 1}, DragCase{5, false, 1},
                                           DragCase{-5, false, 1}, DragCase{-150, false, 2}, DragCase{-300, false, 2},
                                           DragCase{100, false, 1}),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             // A test name cannot hold a minus sign, so the direction is spelled
                             // out: -150 becomes "Left150".
                             const int dx = static_cast<int>(info.param.dx);
                             return (dx < 0 ? "Left" : "Right") + std::to_string(dx < 0 ? -dx : dx);
                         });

TEST_F(SelectionTest, TheStripStandsOnTheCurrentBoxAndBackLeadsToTheMenu)
{
    storeRecords(0, scoresOf(20, 10));
    SingletonGameState::share()->box = 1;
    AllStageScene* boxes = openBoxes();
    ASSERT_NE(boxes, nullptr);
    // The shared box counts from 0 and the picture tags from 1, so box 1 is the picture with tag
    // 2. Its left neighbour stands at 240 - 218.18, about 21.82.
    EXPECT_FLOAT_EQ(boxes->getChildByTag(2)->getPositionX(), 240);
    EXPECT_NEAR(boxes->getChildByTag(1)->getPositionX(), 240 - 480 / 2.2f, 1e-3);

    back();
    EXPECT_EQ(changes, std::vector<std::string>{"MenuScene"});
    // Leaving the boxes is silent, by key and by button alike, while the way back from the stages
    // clicks.
    EXPECT_TRUE(effects().empty());
    EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);
    EXPECT_EQ(fadeColor(), "white");
}

TEST_F(SelectionTest, TheBoxesBackButtonLeadsToTheMenuWithoutASound)
{
    openBoxes();
    tap(kBackButton);
    EXPECT_EQ(changes, std::vector<std::string>{"MenuScene"});
    EXPECT_TRUE(effects().empty());
}

TEST_F(SelectionTest, InChineseTheCaptionsArePictures)
{
    useChinese(true);
    storeRecords(0, {120, 300});
    AllStageScene* boxes = openBoxes();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(textureFile(static_cast<ov::Sprite*>(boxes->getChildByTag(5))), "kep_more_cn.png");
    // The blanks leave room for the caption picture where the English label has its word. The
    // number is the sum of both records, 120 + 300, filled up to five digits.
    EXPECT_EQ(labelTexts(boxes->getChildByTag(1)), (std::vector<std::string>{"1", "      00420"}));
    EXPECT_EQ(labelTexts(boxes->getChildByTag(AllStageScene::kTotalTag)), std::vector<std::string>{"     00420"});
    EXPECT_EQ(boxes->getChildByTag(AllStageScene::kTotalTag)->getChildrenCount(), 2u) << "the label and its caption";
}

// Checks that the stage screen counts the records of its own box and no others, and that their
// scores appear in stage order.
TEST_F(SelectionTest, StagesOpenWithTheRecordsOfTheirBox)
{
    struct Case {
        const char* what;
        int box;
        std::vector<int> box0, box1; // scores of the records of each box, stage by stage
        const char* open;
        std::vector<std::string> scores;
    };
    // A record opens its stage whatever its score, so {500, 320, 0} gives three open stages. With
    // no record in the box, stage 1 is open all the same and a single "0000" is shown; stored
    // scores appear without filling, as in "0".
    const Case cases[] = {
        {"a fresh game", 0, {}, {}, "oxxxxxxxxxxxxxxxxxxx", {"0000"}},
        {"three records", 0, {500, 320, 0}, {}, "oooxxxxxxxxxxxxxxxxx", {"500", "320", "0"}},
        {"three records of the other box", 0, {}, {700, 0, 0}, "oxxxxxxxxxxxxxxxxxxx", {"0000"}},
        {"box 2 with three records", 1, {}, {700, 10, 0}, "oooxxxxxxxxxxxxxxxxx", {"700", "10", "0"}},
        {"nineteen records", 0, scoresOf(19, 1), {}, "ooooooooooooooooooox", std::vector<std::string>(19, "1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeRecords(0, c.box0);
        // The index counts from 0 and stages from 1, hence the + 1.
        for (size_t i = 0; i < c.box1.size(); ++i)
            TvSqlGame::sharedManager()->upStageInfo(1, static_cast<int>(i) + 1, c.box1[i]);
        StageScene* stages = openStages(c.box);
        ASSERT_NE(stages, nullptr);
        EXPECT_EQ(openStagesOf(stages), c.open);
        EXPECT_EQ(stageScores(stages), c.scores);
    }
}

TEST_F(SelectionTest, StageButtonsStandInAGridOfFive)
{
    StageScene* stages = openStages(0);
    ASSERT_NE(stages, nullptr);
    const ov::Node* menu = stages->getChildByTag(StageScene::kMenuTag);
    ASSERT_NE(menu, nullptr);
    struct Case {
        int stage;
        ov::Vec2 at;
    };
    // The positions are written as numbers on purpose, since stageButton() uses the same constants
    // as the scene and would follow a wrong one. Columns are (417 - 65) / 4 = 88 apart, and rows
    // 65.1852: stage 20 in the fourth row stands at 280 - 3 × 65.1852 = 84.4444.
    const Case cases[] = {{1, {65, 280}}, {5, {417, 280}}, {6, {65, 214.8148f}}, {20, {417, 84.4444f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const ov::Node* button = menu->getChildByTag(c.stage);
        ASSERT_NE(button, nullptr);
        EXPECT_NEAR(button->getPositionX(), c.at.x, 1e-3);
        EXPECT_NEAR(button->getPositionY(), c.at.y, 1e-3);
    }
}

// `records` is the number of stages, from 1 upwards, that have a record in `box`. The other box
// gets none from the test.
struct StageTapCase {
    const char* what;
    int box;
    int records;
    int stage;
    std::vector<std::string> changes;
    std::vector<std::string> effects;
    std::vector<std::string> played; // "box stage" of the play scenes built
    bool enterButton;                // the how-to-play picture shows its enter button
};

[[maybe_unused]] void PrintTo(const StageTapCase& c, std::ostream* os) { *os << c.what; }

class StageTap : public SelectionTest, public ::testing::WithParamInterface<StageTapCase> {};

TEST_P(StageTap, AnOpenStageStartsALockedOneRefuses)
{
    const StageTapCase& c = GetParam();
    storeRecords(c.box, scoresOf(c.records, 100));
    openStages(c.box);
    tap(stageButton(c.stage));
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(effects(), c.effects);
    EXPECT_EQ(playBuilt, c.played);
    if (!c.changes.empty()) {
        // The chosen stage goes into the shared state, from which the play scene's "box stage"
        // text must agree with it.
        EXPECT_EQ(SingletonGameState::share()->stage, c.stage);
        EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);
        EXPECT_EQ(fadeColor(), "white");
    }
    // Lets the change of scene end first, so that the running scene is the one the tap led to.
    // After a refused tap it is still the stage selection.
    finishFade();
    const ov::Scene* running = ov::Director::getInstance()->getRunningScene();
    // The screen's layer is the first child of its scene. The cast gives null on any other screen,
    // and the check below then counts as "no enter button". An empty scene must not be asked for
    // its front child.
    const auto* intro =
        running && running->getChildrenCount() ? dynamic_cast<const Intro*>(running->getChildren().front()) : nullptr;
    EXPECT_EQ(intro && intro->getChildByTag(Intro::kEnterMenuTag), c.enterButton);
}

// Stage 1 of the first box is the one case that goes through the how-to-play picture. Stage 1 of
// box 2 starts play directly, although neither has a record. With 3 records stage 3 is the last
// open one and stage 4 refuses.
INSTANTIATE_TEST_SUITE_P(
    SelectionTest, StageTap,
    ::testing::Values(StageTapCase{"the first stage of the game", 0, 0, 1, {"Intro"}, {}, {}, true},
                      StageTapCase{"the first stage of box 2", 1, 0, 1, {"CoverScene"}, {"Au_3.mp3"}, {"1 1"}, false},
                      StageTapCase{"an open stage", 0, 3, 3, {"CoverScene"}, {"Au_3.mp3"}, {"0 3"}, false},
                      StageTapCase{"a locked stage", 0, 3, 4, {}, {"sound11.mp3"}, {}, false},
                      StageTapCase{"the last stage, locked", 1, 19, 20, {}, {"sound11.mp3"}, {}, false}),
    [](const ::testing::TestParamInfo<StageTapCase>& info) { return testname::fromWords(info.param.what); });

class StagesBack : public SelectionTest, public ::testing::WithParamInterface<bool> {};

// The parameter chooses the way out: true presses the Back key, false taps the button. Both must
// click and lead to the same place.
TEST_P(StagesBack, LeadsToTheBoxesWithAClick)
{
    openStages(0);
    backOrTap(GetParam(), kBackButton);
    EXPECT_EQ(changes, std::vector<std::string>{"AllStageScene"});
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_FLOAT_EQ(fadeSeconds(), 0.8f);
}

INSTANTIATE_TEST_SUITE_P(SelectionTest, StagesBack, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "TheBackKey" : "TheBackButton");
});

TEST_F(SelectionTest, AReturnReleasedWithoutItsPressDoesNothingOnTheStages)
{
    openStages(0);
    // A key held down while the screen changes sends its release to the new screen. The stages
    // must act on a complete press and not on such a leftover. The frame after it gives a wrong
    // reaction time to show.
    ov::Director::getInstance()->keyReleased(ov::KeyCode::Enter);
    frames(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(effects().empty());
}

struct UnreadableCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must write
    // through the shared store.
    void (*write)();
    int stateBox; // the game state's box as the screens open
    const char* open;
    std::vector<std::string> scores;
    const char* boxLocks;
    bool logs;
};

[[maybe_unused]] void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.what; }

class UnreadableProgress : public SelectionTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Damages the stored progress, opens both screens over it and expects them to show what is still
// readable.
TEST_P(UnreadableProgress, FallsBackToAFreshGame)
{
    const UnreadableCase& c = GetParam();
    c.write();
    SingletonGameState::share()->box = c.stateBox;
    AllStageScene* boxes = run<AllStageScene>(AllStageScene::scene());
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(locks(boxes), c.boxLocks);
    // Forgets the lines written while the boxes opened, so the count below belongs to the stage
    // screen alone.
    logged.clear();
    StageScene* stages = run<StageScene>(StageScene::scene());
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(openStagesOf(stages), c.open);
    EXPECT_EQ(stageScores(stages), c.scores);
    // One line at most, however many records are bad.
    EXPECT_EQ(logged.size(), c.logs ? 1u : 0u);
    // Holds in all cases, also where the state started on box 5: the stage screen must put the box
    // back to 0.
    EXPECT_EQ(SingletonGameState::share()->box, 0);
}

// Records the stage grid cannot place are logged. A record of box 7 is simply not one of box 0,
// and a negative count reads as no records, so neither of these leaves a line.
const UnreadableCase kUnreadableCases[] = {
    {"a record of a stage the game lacks",
     [] {
         // The bad record comes first, so the good one behind it is found only if reading goes on
         // after the bad one. The expected score list holds just its 300.
         addRawRecord(25, 400, 0);
         addRawRecord(1, 300, 0);
     },
     0,
     "oxxxxxxxxxxxxxxxxxxx",
     {"300"},
     "-LLL",
     true},
    {"a record of stage 0", [] { addRawRecord(0, 50, 0); }, 0, "oxxxxxxxxxxxxxxxxxxx", {"0000"}, "-LLL", true},
    {"a record of a box the game lacks",
     [] { addRawRecord(2, 400, 7); },
     0,
     "oxxxxxxxxxxxxxxxxxxx",
     {"0000"},
     "-LLL",
     false},
    {"more records than stages",
     [] {
         // Gives stages 1 to 20 and then 1 to 5 a second time. The repeats must not add labels, so
         // twenty scores are expected from 25 records, and with all stages open box 2 opens as
         // well.
         for (int i = 0; i < 25; ++i) addRawRecord(i % 20 + 1, 10, 0);
     },
     0, "oooooooooooooooooooo", std::vector<std::string>(20, "10"), "--LL", true},
    {"a game state on a box the game lacks", [] {}, 5, "oxxxxxxxxxxxxxxxxxxx", {"0000"}, "-LLL", true},
    {"a negative record count",
     [] { ov::SettingsStore::getInstance()->setIntegerForKey("STAGEINFOS_COUNT", -3); },
     0,
     "oxxxxxxxxxxxxxxxxxxx",
     {"0000"},
     "-LLL",
     false},
};

INSTANTIATE_TEST_SUITE_P(SelectionTest, UnreadableProgress, ::testing::ValuesIn(kUnreadableCases),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                             return testname::fromWords(info.param.what);
                         });

} // namespace
