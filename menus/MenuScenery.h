#pragma once
// What the menu screens share: the picture stretched over the screen's width, the weather that
// falls on about half of the visits, the turning shine behind the sun, buttons made of atlas
// frames, and the sound of a pressed button.

#include "core/Math.h"
#include "scene/MenuItem.h"

#include <string>

namespace ov {
class MenuFocus;
class Node;
class Sprite;
} // namespace ov

namespace menus {

/// The sound of a pressed button.
constexpr const char* kClickEffect = "click.mp3";
/// The refusal of a locked box or stage.
constexpr const char* kRefusalEffect = "sound11.mp3";
/// Played as a level opens.
constexpr const char* kLevelOpensEffect = "Au_3.mp3";
/// The font of the numbers, scores and captions.
constexpr const char* kNumberFont = "bitmapFontTest.fnt";
/// The shine turns by this many degrees a second, forever.
constexpr float kShineDegreesPerSecond = 45.0f;

/// The image file `file`, centred on the screen and scaled uniformly to the screen's width, added
/// to `parent` with `z` and `tag`; none (one log line from the loader) when it is missing.
ov::Sprite* addScreenPicture(ov::Node* parent, const char* file, int z, int tag = -1);
/// On about half of the calls (one draw of the game's random source) snow or rain, equally
/// likely (a second draw), falling from the top middle of the screen; added to `parent` with `z`.
void addWeather(ov::Node* parent, int z);
/// The image file "shine.png" turning forever at `position`, with the atlas frame "sun.png" above
/// it; both with `opacity` (255 is opaque), added to `parent` with `z`.
void addSun(ov::Node* parent, const ov::Vec2& position, int z, uint8_t opacity = 255);
/// Makes `node` turn forever by kShineDegreesPerSecond.
void turnForever(ov::Node* node);
/// The keyboard and controller focus of a screen, over everything on `layer`, starting on
/// `start` (may be nullptr: the first button then).
ov::MenuFocus* addFocus(ov::Node* layer, ov::Node* start);
/// A button of two atlas frames (the pressed one may be empty: the normal frame stays); none
/// (one log line from the cache) when the normal frame is missing.
ov::MenuItemSprite* frameButton(const std::string& normalFrame, const std::string& pressedFrame,
                                ov::MenuCallback callback);

} // namespace menus
