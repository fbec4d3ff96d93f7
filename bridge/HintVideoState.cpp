#include "bridge/HintVideoState.h"

#include "action/Actions.h"
#include "app/SingletonGameState.h"
#include "bridge/VideoResult.h"
#include "runtime/Director.h"
#include "scene/DrawNode.h"
#include "scene/LabelTTF.h"
#include "scene/Scene.h"

namespace {

struct Toast {
    const char* english;
    const char* chinese;
    ov::Color4B panel;
};

const Toast kRewardedToast{"Reward Granted", "奖励已到账", {40, 180, 80, 230}};
const Toast kFailedToast{"Failed", "播放失败", {200, 60, 50, 230}};
const Toast kNoAdsToast{"No Ads", "暂无广告", {90, 90, 90, 230}};
/// Any other code: no text on a fully transparent panel.
const Toast kUnknownToast{"", "", {0, 0, 0, 0}};

/// Panel width as a share of the visible width.
constexpr float kPanelWidthShare = 0.6f;
/// Half the panel height, in points (the panel is 50 points high).
constexpr float kPanelHalfHeight = 25.0f;
constexpr float kPanelLineWidth = 2.0f;
/// Where the toast settles, as shares of the visible size.
constexpr float kToastXShare = 0.5f;
constexpr float kToastYShare = 0.75f;
/// The toast rises this far, in points, while it fades in.
constexpr float kRiseDistance = 20.0f;

/// The platform's default font.
const char* const kSystemFont = "";
constexpr float kFontSize = 26.0f;
constexpr ov::Color4B kTextColor{255, 255, 255, 240};
constexpr ov::Color4B kOutlineColor{0, 0, 0, 80};
constexpr int kOutlineWidth = 1;

/// Timing in seconds: 0.3 in, 1.5 shown, 0.5 out — 2.3 in all.
constexpr float kFadeInSeconds = 0.3f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kFadeOutSeconds = 0.5f;

constexpr float kChannelMax = 255.0f;

const Toast& toastFor(int code)
{
    switch (code) {
    case VideoResult::kRewarded: return kRewardedToast;
    case VideoResult::kFailed: return kFailedToast;
    case VideoResult::kNoAds: return kNoAdsToast;
    default: return kUnknownToast;
    }
}

// Maps each channel from 0-255 to 0-1, alpha included: a panel alpha of 230 becomes about 0.9.
ov::Color4F toColor4F(ov::Color4B c)
{
    return {c.r / kChannelMax, c.g / kChannelMax, c.b / kChannelMax, c.a / kChannelMax};
}

// Resumes the node first and then its descendants at every depth.
void resumeTree(ov::Node* node)
{
    node->resume();
    for (ov::Node* child : node->getChildren()) resumeTree(child);
}

} // namespace

void hintVideoState(int code)
{
    ov::Director* director = ov::Director::getInstance();
    // A result that comes during a fade goes onto the scene the fade leads to: the fade itself
    // draws only its two scenes, and the scene being left is dropped at its midpoint.
    ov::Scene* scene = director->getStayingScene();
    if (!scene) return;
    const bool chinese = SingletonGameState::share()->isCN();
    const Toast& toast = toastFor(code);
    const ov::Size visible = director->getVisibleSize();
    const float halfWidth = kPanelWidthShare * visible.width / 2;

    ov::DrawNode* panel = ov::DrawNode::create(kPanelLineWidth);
    if (!panel) return;
    panel->drawSolidRect(ov::Vec2(-halfWidth, -kPanelHalfHeight), ov::Vec2(halfWidth, kPanelHalfHeight),
                         toColor4F(toast.panel));
    if (ov::LabelTTF* label = ov::LabelTTF::create(chinese ? toast.chinese : toast.english, kSystemFont, kFontSize)) {
        label->setTextColor(kTextColor);
        label->enableOutline(kOutlineColor, kOutlineWidth);
        label->setPosition(ov::Vec2(0, 0));
        panel->addChild(label);
    }
    panel->setPosition(kToastXShare * visible.width, kToastYShare * visible.height);
    scene->addChild(panel, bridge::kToastZOrder);

    panel->setOpacity(0);
    panel->setPosition(panel->getPosition() - ov::Vec2(0, kRiseDistance));
    panel->setCascadeOpacityEnabled(true);
    panel->runAction(ov::Sequence::create(
        ov::Spawn::create(ov::FadeIn::create(kFadeInSeconds),
                          ov::MoveBy::create(kFadeInSeconds, ov::Vec2(0, kRiseDistance)), nullptr),
        ov::DelayTime::create(kHoldSeconds), ov::FadeOut::create(kFadeOutSeconds), ov::RemoveSelf::create(), nullptr));
    // It runs in a paused scene, and over a paused director (the pause menu) too.
    resumeTree(panel);
    panel->setRunsThroughDirectorPause(true);
}
