#pragma once
// The options: five rows on the credits' green panel, each a caption, its value and a pair of
// arrow buttons that step the value down or up: the music's volume and the effects' (0 to 100 %
// in steps of 10, heard at once), the whole screen or a window, the picture stretched over the
// window or kept in its 3:2 shape, and the language (the system's, English or Chinese; the game
// speaks it from the next screen on). Every change is stored at once. Back and the back button
// lead to the main menu.

#include "app/GameOptions.h"
#include "scene/Layer.h"

#include <string>

namespace ov {
class LabelBMFont;
class Menu;
class Ref;
class Scene;
} // namespace ov

class OptionsScene final : public ov::Layer {
public:
    /// The rows, top to bottom.
    enum class Row { Music, Effects, Fullscreen, Picture, Language };
    static constexpr int kRowCount = 5;
    /// Where the rows stand, in points: the first row's height and the step down to the next;
    /// the caption's, the value's and the two buttons' x.
    static constexpr float kFirstRowY = 222.0f;
    static constexpr float kRowStep = 35.0f;
    static constexpr float kCaptionX = 160.0f;
    static constexpr float kLessX = 266.0f;
    static constexpr float kValueX = 330.0f;
    static constexpr float kMoreX = 394.0f;
    /// Where the back button stands.
    static constexpr float kBackX = 36.0f;
    static constexpr float kBackY = 32.0f;
    /// Tag of a row's value label: kValueTag + the row's index.
    static constexpr int kValueTag = 70;

    /// A new scene holding one new options layer.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when the layer cannot be built.
    static OptionsScene* create();
    bool init() override;

    /// Steps `row`'s value down (-1) or up (+1), stores the options and applies the change;
    /// a volume stops at its ends, the choices go round.
    void step(Row row, int direction);
    /// The back button: "click.mp3", then the main menu.
    void goMenu(ov::Ref* sender);
    /// Back does what the back button does.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

    /// The value a row shows now, as its label reads.
    std::string valueText(Row row) const;
    /// The options as the screen holds them.
    const GameOptions& options() const { return options_; }

private:
    OptionsScene() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    /// One row: its caption, its value and the two buttons.
    void addRow(Row row, ov::Menu* menu);
    /// Shows `row`'s value in its label.
    void showValue(Row row);

    GameOptions options_;
    /// The screen's language, fixed when it is built (a new language shows from the next screen).
    bool chinese_ = false;
};
