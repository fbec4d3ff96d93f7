#pragma once
// The stage selection: the 20 stages of the current box as a grid of five columns and four rows,
// each open stage with its best score and number, a lock on the others. An open stage starts the
// level (the very first through the how-to-play picture); a locked one only refuses. The back
// button and Back lead to the box selection.

#include "scene/Layer.h"

namespace ov {
class Menu;
class Ref;
class Scene;
} // namespace ov

class StageScene final : public ov::Layer {
public:
    /// The stage buttons stand in columns from kFirstColumnX, kColumnStep apart, and rows from
    /// kFirstRowY down, kRowStep apart; kColumns to a row.
    static constexpr int kColumns = 5;
    static constexpr float kFirstColumnX = 65.0f;
    static constexpr float kColumnStep = 88.0f;
    static constexpr float kFirstRowY = 280.0f;
    static constexpr float kRowStep = 65.18518518518518f;
    /// A stage button's order in its menu: open or locked.
    static constexpr int kOpenOrder = 1;
    static constexpr int kLockedOrder = 0;
    /// Tag of the score labels.
    static constexpr int kScoreTag = 5;
    /// Tag of the menu of buttons.
    static constexpr int kMenuTag = 2;

    /// A new scene holding one new stage selection of the game state's current box.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when the layer cannot be built.
    static StageScene* create();
    bool init() override;

    /// The stage buttons with their labels, and the back button.
    void createMenu();
    /// A stage button: an open stage starts, a locked one refuses.
    void selLevel(ov::Ref* sender);
    /// The back button: "click.mp3", then the box selection.
    void goMenu(ov::Ref* sender);
    /// Back does what the back button does.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

    ov::Size winSize;

private:
    StageScene() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);
};
