/*
 * Builds a demonstration scene from the generated sample files, with sprites, a label, particles,
 * a looping progress bar and a button. prepare() has to succeed first, since create() looks up
 * atlas frames, the font and the particle file by bare name. create() makes every node that
 * depends on a resource before it checks them together, then arranges them in layers: sky at -1,
 * ordinary nodes at 0 and particles at 1. createWithFade() wraps the same scene in a transition.
 */
#include "SampleScene.h"

#include "SampleResources.h"

#include "action/Actions.h"
#include "assets/FileUtils.h"
#include "assets/SpriteFrameCache.h"
#include "core/Log.h"
#include "runtime/TransitionFade.h"
#include "scene/DrawNode.h"
#include "scene/LabelBMFont.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/ParticleSystem.h"
#include "scene/ProgressTimer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace ov::sample {
namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr float kSpinSeconds = 4.0f;
constexpr float kBarSeconds = 3.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kFullBar = 100.0f;
constexpr float kBlinkSeconds = 0.25f;
// Positions are design points with y up in a 480 × 320 area. The emitter at y 330 is just above
// the top edge, so particles drift into view from outside.
const Vec2 kTitlePosition{240, 270};
const Vec2 kSpritePosition{120, 170};
const Vec2 kTrimmedPosition{240, 170};
const Vec2 kRotatedPosition{360, 170};
const Vec2 kButtonPosition{240, 60};
const Vec2 kBarPosition{240, 115};
const Vec2 kEmitterPosition{240, 330};
constexpr float kSpriteScale = 3;
// The white frame is 8 points wide, so the bar becomes 8 × 12 = 96 points long.
constexpr float kBarScaleX = 12;

} // namespace

bool SampleScene::prepare(const std::string& directory)
{
    if (!SampleResources::write(directory)) return false;
    // The root must be added before the atlas is loaded, because the atlas is requested by file
    // name alone.
    FileUtils::getInstance()->addResourceRoot(directory);
    return SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlasPlist);
}

Scene* SampleScene::create()
{
    Scene* scene = Scene::create();
    DrawNode* sky = DrawNode::create();
    sky->drawSolidRect(Vec2(0, 0), Vec2(480, 320), Color4F{0.45f, 0.7f, 0.95f, 1});
    // The ground is drawn after the sky and covers its lowest 40 points.
    sky->drawSolidRect(Vec2(0, 0), Vec2(480, 40), Color4F{0.35f, 0.6f, 0.25f, 1});
    scene->addChild(sky, -1);

    Sprite* plain = Sprite::createWithSpriteFrameName(kPlainFrame);
    Sprite* trimmed = Sprite::createWithSpriteFrameName(kTrimmedFrame);
    Sprite* rotated = Sprite::createWithSpriteFrameName(kRotatedFrame);
    // The escapes are the UTF-8 bytes of "▶" and "中", glyphs 9654 and 20013 in the sample font.
    // New text must keep to the characters that font defines.
    LabelBMFont* title = LabelBMFont::create("OVINDO \xE2\x96\xB6 \xE4\xB8\xAD", kFont);
    ParticleSystem* snow = ParticleSystem::create(kParticles);
    Sprite* button = Sprite::createWithSpriteFrameName(kButtonFrame);
    Sprite* buttonOn = Sprite::createWithSpriteFrameName(kButtonOnFrame);
    Sprite* barPicture = Sprite::createWithSpriteFrameName(kWhiteFrame);
    if (!plain || !trimmed || !rotated || !title || !snow || !button || !buttonOn || !barPicture) {
        log("sample: the sample scene lacks its resources");
        return nullptr;
    }
    for (auto [sprite, position] : {std::pair{plain, kSpritePosition}, std::pair{trimmed, kTrimmedPosition},
                                    std::pair{rotated, kRotatedPosition}}) {
        sprite->setPosition(position);
        sprite->setScale(kSpriteScale);
        scene->addChild(sprite);
    }
    plain->runAction(RepeatForever::create(RotateBy::create(kSpinSeconds, kFullTurn)));

    title->setPosition(kTitlePosition);
    scene->addChild(title);

    snow->setPosition(kEmitterPosition);
    scene->addChild(snow, 1);

    ProgressTimer* bar = ProgressTimer::create(barPicture);
    bar->setType(ProgressTimer::Type::Bar);
    // A midpoint on the left edge with change along x only makes the bar grow from left to right:
    // at 50 percent its left 48 points show.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setScaleX(kBarScaleX);
    bar->setColor(Color3B{255, 200, 0});
    bar->setPosition(kBarPosition);
    // The second step takes no time and resets the bar to empty; without it, later rounds would
    // start at 100 and the bar would stay full.
    bar->runAction(RepeatForever::create(
        Sequence::create(ProgressTo::create(kBarSeconds, kFullBar), ProgressTo::create(0, 0), nullptr)));
    scene->addChild(bar);

    // The callback keeps a plain pointer to the title, so the title must live as long as the
    // button can be pressed. A press blinks it for 0.25 + 0.25 = 0.5 s.
    MenuItemSprite* item = MenuItemSprite::create(button, buttonOn, [title](Ref*) {
        log("sample: button");
        title->runAction(Sequence::create(FadeOut::create(kBlinkSeconds), FadeIn::create(kBlinkSeconds), nullptr));
    });
    item->setPosition(kButtonPosition);
    Menu* menu = Menu::create(item, nullptr);
    // With the menu at the origin, the item's position is also its position on the screen.
    menu->setPosition(Vec2(0, 0));
    scene->addChild(menu);
    return scene;
}

Scene* SampleScene::createWithFade()
{
    Scene* scene = create();
    // A missing scene is passed on as nullptr, so no transition is built around it.
    return scene ? TransitionFade::create(kFadeSeconds, scene, Color3B::white()) : nullptr;
}

} // namespace ov::sample
