/*
 * Builds a plain scene with a background, a title and a square that jumps to wherever the screen
 * is touched. Touches move the square through markAt(), and releasing Back ends the director,
 * which stops the host's loop.
 */
#include "desktop/SampleLayer.h"

#include "runtime/Director.h"
#include "runtime/Touch.h"
#include "scene/DrawNode.h"
#include "scene/LabelTTF.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"

namespace ov {

namespace {

constexpr Color4B kBackground{40, 60, 90, 255};
constexpr float kTitleSize = 32;     ///< points
constexpr float kMarkerRadius = 12;  ///< points
constexpr float kTitleHeight = 0.6f; ///< of the visible height

} // namespace

// Null only when the scene itself cannot be made; without its layer the scene is returned empty.
Scene* SampleLayer::scene()
{
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (SampleLayer* layer = create()) scene->addChild(layer);
    return scene;
}

SampleLayer* SampleLayer::create() { return createAutoreleased<SampleLayer>(); }

// Background, title and marker are each optional: one that cannot be made is left out and the
// layer still counts as ready.
bool SampleLayer::init()
{
    if (!Layer::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    if (LayerColor* background = LayerColor::create(kBackground)) addChild(background);
    if (LabelTTF* title = LabelTTF::create("Ovindo", "", kTitleSize)) {
        title->setPosition(visible.width / 2, visible.height * kTitleHeight);
        addChild(title);
    }
    marker_ = DrawNode::create();
    if (marker_) addChild(marker_);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

// Clearing first keeps a single square on screen. A touch at (100, 100) fills (88, 88) to (112,
// 112).
void SampleLayer::markAt(const Vec2& point)
{
    if (!marker_) return;
    marker_->clear();
    marker_->drawSolidRect(point - Vec2(kMarkerRadius, kMarkerRadius), point + Vec2(kMarkerRadius, kMarkerRadius),
                           Color4F{1, 1, 1, 1});
}

bool SampleLayer::onTouchBegan(Touch* touch, Event*)
{
    markAt(touch->getLocation());
    return true;
}

void SampleLayer::onTouchMoved(Touch* touch, Event*) { markAt(touch->getLocation()); }

void SampleLayer::onKeyReleased(KeyCode key, Event*)
{
    if (key == KeyCode::Back) Director::getInstance()->end();
}

} // namespace ov
