/*
 * Puts shared scenery and controls onto menu screens: full-width pictures, random weather, the
 * turning shine with its sun, the keyboard focus and frame buttons. What is created goes straight
 * onto the parent passed in, except a button, which is returned for the caller to place in a menu.
 * A piece that cannot be loaded is left out, and no state is kept between calls.
 */
#include "menus/MenuScenery.h"

#include "action/Actions.h"
#include "core/Random.h"
#include "runtime/Director.h"
#include "scene/MenuFocus.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

namespace menus {

namespace {

/// Share of the visits that have weather (a unit draw above this).
constexpr double kWeatherDraw = 0.5;
/// The second draw is taken modulo this; above kRainAtMost it snows.
constexpr uint32_t kWeatherKinds = 10;
// A draw of 0 to 4 gives rain and 5 to 9 snow, so about a quarter of the visits get each and half
// stay clear.
constexpr uint32_t kRainAtMost = 4;
/// Height the weather falls from, in points.
constexpr float kWeatherY = 320.0f;
/// The shine and the sun, image file and atlas frame.
constexpr const char* kShineFile = "shine.png";
constexpr const char* kSunFrame = "sun.png";
/// The focus highlight stands over everything a screen shows, dialogs included.
constexpr int kFocusZ = 1000;

} // namespace

ov::Sprite* addScreenPicture(ov::Node* parent, const char* file, int z, int tag)
{
    ov::Sprite* picture = ov::Sprite::create(file);
    if (!picture) return nullptr;
    const ov::Size screen = ov::Director::getInstance()->getVisibleSize();
    picture->setPosition(screen.width / 2, screen.height / 2);
    // Fits the width only, and the height follows in proportion: a picture 960 wide on a screen
    // 480 wide is scaled by 0.5. A zero width skips the division and leaves the scale alone.
    const float width = picture->getContentSize().width;
    if (width > 0) picture->setScale(screen.width / width);
    parent->addChild(picture, z, tag);
    return picture;
}

void addWeather(ov::Node* parent, int z)
{
    if (ov::Random::unit() <= kWeatherDraw) return;
    const char* file = ov::Random::below(kWeatherKinds) > kRainAtMost ? "snow.plist" : "rain.plist";
    ov::ParticleSystem* weather = ov::ParticleSystem::create(file);
    if (!weather) return;
    weather->setPosition(ov::Director::getInstance()->getVisibleSize().width / 2, kWeatherY);
    parent->addChild(weather, z);
}

void turnForever(ov::Node* node)
{
    node->runAction(ov::RepeatForever::create(ov::RotateBy::create(1.0f, kShineDegreesPerSecond)));
}

void addSun(ov::Node* parent, const ov::Vec2& position, int z, uint8_t opacity)
{
    if (ov::Sprite* shine = ov::Sprite::create(kShineFile)) {
        shine->setPosition(position);
        shine->setOpacity(opacity);
        turnForever(shine);
        parent->addChild(shine, z);
    }
    // Added after the shine at the same z, so the still sun lies over the turning shine. Either
    // can be missing without the other.
    if (ov::Sprite* sun = ov::Sprite::createWithSpriteFrameName(kSunFrame)) {
        sun->setPosition(position);
        sun->setOpacity(opacity);
        parent->addChild(sun, z);
    }
}

ov::MenuFocus* addFocus(ov::Node* layer, ov::Node* start)
{
    ov::MenuFocus* focus = ov::MenuFocus::create();
    if (!focus) return nullptr;
    focus->setStartTarget(start);
    layer->addChild(focus, kFocusZ);
    return focus;
}

ov::MenuItemSprite* frameButton(const std::string& normalFrame, const std::string& pressedFrame,
                                ov::MenuCallback callback)
{
    ov::Sprite* normal = ov::Sprite::createWithSpriteFrameName(normalFrame);
    if (!normal) return nullptr;
    // Only the normal frame is required. An empty name or a missing frame leaves the pressed
    // sprite null, and the button is still requested.
    ov::Sprite* pressed = pressedFrame.empty() ? nullptr : ov::Sprite::createWithSpriteFrameName(pressedFrame);
    return ov::MenuItemSprite::create(normal, pressed, std::move(callback));
}

} // namespace menus
