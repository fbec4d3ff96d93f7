// What happened, in words: the won level's ribbon with its score and the best, and the lost
// level's one line why. Both only show what the outcome's own timing leaves room for: the win's
// 2.5 s before the next stage, the loss's last moments before the level starts again.

#include "play/CoverScene.h"

#include "app/GameWords.h"
#include "app/SingletonGameState.h"
#include "play/PlayConstants.h"
#include "store/TvSqlGame.h"

#include "action/Actions.h"
#include "action/Ease.h"
#include "core/Format.h"
#include "scene/LabelBMFont.h"
#include "scene/Sprite.h"

namespace {

constexpr const char* kWinRibbon = "bannerWin.png";
constexpr const char* kLossRibbon = "bannerLoss.png";
/// Where the ribbons stand: above the middle, clear of the HUD.
constexpr float kWinRibbonY = 200.0f;
constexpr float kLossRibbonY = 236.0f;
/// The lines on the won level's ribbon, from its middle, and their sizes.
constexpr float kTitleDy = 12.0f;
constexpr float kScoresDy = -17.0f;
constexpr float kEnglishTitleScale = 0.8f;
constexpr float kEnglishLineScale = 0.5f;
constexpr float kChineseTitleScale = 1.6f;
constexpr float kChineseLineScale = 1.1f;
/// The ribbon springs open in this time, in seconds.
constexpr float kOpenSeconds = 0.35f;

using app::Words;

constexpr Words kLevelComplete{"LEVEL COMPLETE", "恭喜过关"};
constexpr Words kScores{"SCORE %d   BEST %d", "分数 %d   最佳 %d"};
constexpr Words kReasons[] = {
    {"An egg was hit by the poison!", "蛋被毒液击中了！"},
    {"An egg fell out of the scene!", "蛋掉出去了！"},
    {"An egg was caught in a blast!", "蛋被炸弹炸到了！"},
};

void addLine(ov::Node* ribbon, const std::string& text, bool chinese, float dy, float englishScale, float chineseScale)
{
    ov::LabelBMFont* label = ov::LabelBMFont::create(text, app::textFont(chinese));
    if (!label) return;
    const ov::Size size = ribbon->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 + dy);
    label->setScale(chinese ? chineseScale : englishScale);
    ribbon->addChild(label);
}

/// The ribbon grows from nothing to its size with a little overshoot.
void springOpen(ov::Node* ribbon)
{
    ribbon->setScale(0);
    ribbon->runAction(ov::EaseBackOut::create(ov::ScaleTo::create(kOpenSeconds, 1.0f)));
}

} // namespace

void CoverScene::showWinBanner(int score, int best)
{
    if (getChildByTag(kTagBanner)) return;
    ov::Sprite* ribbon = ov::Sprite::create(kWinRibbon);
    if (!ribbon) return;
    const bool chinese = SingletonGameState::share()->isCN();
    addLine(ribbon, kLevelComplete.in(chinese), chinese, kTitleDy, kEnglishTitleScale, kChineseTitleScale);
    addLine(ribbon, ov::format(kScores.in(chinese), score, best), chinese, kScoresDy, kEnglishLineScale,
            kChineseLineScale);
    ribbon->setPosition(winSize.width / 2, kWinRibbonY);
    addChild(ribbon, kZBanner, kTagBanner);
    springOpen(ribbon);
}

void CoverScene::showLossLine(LossReason reason)
{
    // The first loss is the one that counts; a second egg lost meanwhile says nothing more.
    if (getChildByTag(kTagBanner)) return;
    ov::Sprite* ribbon = ov::Sprite::create(kLossRibbon);
    if (!ribbon) return;
    const bool chinese = SingletonGameState::share()->isCN();
    const Words& words = kReasons[static_cast<int>(reason)];
    addLine(ribbon, words.in(chinese), chinese, 0, kEnglishLineScale, kChineseLineScale);
    ribbon->setPosition(winSize.width / 2, kLossRibbonY);
    addChild(ribbon, kZBanner, kTagBanner);
    springOpen(ribbon);
}
