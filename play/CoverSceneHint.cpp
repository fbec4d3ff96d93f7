// The hint: a ghost of the next offered piece, for a few seconds after the pause menu closes,
// where the level's committed solution drops it. The solutions go with the packaged resources
// (`solutions/B-SS.script`, the scripts that prove each level); their taps are the drops, one a
// piece in queue order, after the taps of the very first level's story pages.

#include "play/CoverScene.h"

#include "app/SingletonGameState.h"
#include "physics/TvSprite.h"
#include "play/PlayConstants.h"
#include "play/SolutionTaps.h"

#include "action/Actions.h"
#include "assets/FileUtils.h"
#include "core/Format.h"
#include "core/Log.h"
#include "shape/GameShape.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// How long the ghost shows, and how long of that it takes to fade away at the end, in seconds.
constexpr float kHintSeconds = 3.0f;
constexpr float kHintFadeSeconds = 0.4f;
/// The ghost's opacity while it shows, pulsing between the two.
constexpr uint8_t kGhostOpacity = 200;
constexpr uint8_t kGhostFaintOpacity = 90;
constexpr float kGhostPulseSeconds = 0.5f;
/// A ghost is tinted a pale blue so that it never passes for a real piece.
constexpr ov::Color3B kGhostTint{110, 190, 255};
/// Tag of the layer's action that ends the ghost.
constexpr int kHintActionTag = 4401;

} // namespace

std::optional<ov::Vec2> CoverScene::solutionDrop(int index) const
{
    const SingletonGameState* state = SingletonGameState::share();
    const std::string name = play::solutionFile(state->box, state->stage);
    bool ok = false;
    const std::string text = ov::FileUtils::getInstance()->getStringFromFile(name, &ok);
    if (!ok) {
        ov::log("hint: no solution %s", name.c_str());
        return std::nullopt;
    }
    // The very first level's story pages are tapped through before its pieces. A damaged line
    // could shift every drop after it onto another piece: then there is no hint at all.
    const int opening = state->box == 0 && state->stage == shape::kFirstStage ? kStoryPages : 0;
    std::vector<ov::Vec2> taps;
    std::string error;
    if (!play::readCoverTaps(text, opening, &taps, &error)) {
        ov::log("hint: the solution %s is damaged (%s)", name.c_str(), error.c_str());
        return std::nullopt;
    }
    if (index < 0 || static_cast<size_t>(index) >= taps.size()) return std::nullopt;
    return taps[static_cast<size_t>(index)];
}

void CoverScene::showHint(ov::Ref* sender)
{
    goToBack(sender);
    removeChildByTag(kTagHintGhost, true);
    // The next piece: the one offered now, else the front of the queue.
    TvSprite* next = currentCover ? currentCover.get() : (covers.empty() ? nullptr : covers.front());
    if (!next) return;
    const int index = coverCount_ - static_cast<int>(covers.size()) - (currentCover ? 1 : 0);
    const std::optional<ov::Vec2> tap = solutionDrop(index);
    if (!tap) return; // past the solution's pieces (or none): no ghost
    ov::Sprite* ghost = ov::Sprite::createWithSpriteFrameName(next->frameName);
    if (!ghost) return;
    // Where a tap there leaves the piece: kTouchHold above it, its lower edge on or above the line.
    const float lowest = kBoundaryY + ghost->getContentSize().height / 2;
    // The touch of a tap off the screen lands on its edge, as the director keeps every touch.
    const float x = std::clamp(tap->x, 0.0f, winSize.width), y = std::clamp(tap->y, 0.0f, winSize.height);
    ghost->setPosition(x, std::max(y + kTouchHold, lowest));
    ghost->setColor(kGhostTint);
    ghost->setOpacity(kGhostOpacity);
    addChild(ghost, kZHintGhost, kTagHintGhost);
    ghost->runAction(ov::RepeatForever::create(
        ov::Sequence::create(ov::FadeTo::create(kGhostPulseSeconds, kGhostFaintOpacity),
                             ov::FadeTo::create(kGhostPulseSeconds, kGhostOpacity), nullptr)));
    stopActionByTag(kHintActionTag); // a ghost shown again has its own full time
    ov::Action* ending = runAction(ov::Sequence::create(ov::DelayTime::create(kHintSeconds - kHintFadeSeconds),
                                   ov::CallFunc::create([this] {
                                       if (ov::Node* shown = getChildByTag(kTagHintGhost)) {
                                           shown->stopAllActions();
                                           shown->runAction(ov::Sequence::create(
                                               ov::FadeTo::create(kHintFadeSeconds, 0), ov::RemoveSelf::create(),
                                               nullptr));
                                       }
                                   }),
                                   nullptr));
    if (ending) ending->setTag(kHintActionTag);
}
