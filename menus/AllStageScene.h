#pragma once
// The box selection: five big pictures on a strip the player drags sideways (box 1, box 2, two
// boxes still to come and a fifth that only refuses), each with its number and a lock or its
// score, and the total of every box below. Box 2 opens once every stage of box 1 is open, by the
// stage selection's own rule. A short tap on an open box enters its stage selection;
// a drag lets the picture nearest the middle glide to the centre. The back button and Back lead
// to the main menu.

#include "core/RefVector.h"
#include "scene/Layer.h"

namespace ov {
class Ref;
class Scene;
class Sprite;
} // namespace ov

class AllStageScene final : public ov::Layer {
public:
    /// Number of pictures on the strip; pictures 1 to kBoxPictures - 1 stand for boxes.
    static constexpr int kPictureCount = 5;
    /// Tag of the lock on a picture.
    static constexpr int kLockTag = 42;
    /// Tag of the total panel.
    static constexpr int kTotalTag = 50;
    /// A touch that ends less than this many points from where it began is a tap.
    static constexpr float kTapAtMost = 5.0f;
    /// How long the strip glides to the nearest picture, in seconds.
    static constexpr float kGlideSeconds = 1.0f;
    /// How long the strip glides to bring the picture the keys chose to the middle, in seconds.
    static constexpr float kFocusGlideSeconds = 0.3f;

    /// A new scene holding one new box selection.
    static ov::Scene* scene();
    /// An autoreleased layer, or nullptr when the layer cannot be built.
    static AllStageScene* create();
    bool init() override;

    /// Builds the five pictures with their numbers, locks and scores.
    void intAllState();
    /// Centres the picture of the game state's current box.
    void moveToCurbox();
    /// Moves every picture by `dx` points along x (stopping a glide).
    void moveStagePos(float dx);
    /// Glides the strip so the picture nearest the middle comes to the centre.
    void moveStageToPos();
    /// A tap at `point`: enters the open box under it, or refuses.
    void clickStage(const ov::Vec2& point);
    /// Glides the strip so that `focused`, when it is one of its pictures, stands in the middle.
    void glideToMiddle(ov::Node* focused);
    /// The back button: the main menu (no sound).
    void goMenu(ov::Ref* sender);

    bool onTouchBegan(ov::Touch* touch, ov::Event* event) override;
    void onTouchMoved(ov::Touch* touch, ov::Event* event) override;
    void onTouchEnded(ov::Touch* touch, ov::Event* event) override;
    /// Back does what the back button does.
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

    /// The pictures in strip order (the layer's children too).
    const ov::RefVector<ov::Sprite>& getBoxSprites() const { return boxSprites; }

    ov::Size winSize;
    /// x of the touch at its last event, in points.
    float lastTouchX = 0;
    /// x where the current touch began, in points.
    float touchStartX = 0;
    ov::RefVector<ov::Sprite> boxSprites;

private:
    AllStageScene() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    /// The total panel at the bottom left.
    void addTotalPanel();
    /// The keyboard focus, on the current box; the pictures are its buttons beside back.
    void addFocus();
};
