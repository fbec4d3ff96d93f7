#pragma once
// The menu screens headless, through the real director and scene flow: the packaged resources
// (pictures decoded by the real loader, for their true sizes), a fresh settings store in a
// temporary folder, a recording audio backend, and a record of the scene changes by the class of
// the new scene's layer. The play scene is a stand-in named "CoverScene" that notes the box and
// stage it was asked for.

#include "core/Math.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov {
class Node;
class Scene;
class Sprite;
} // namespace ov

class MenuFixture : public ::testing::Test {
public:
    /// "box stage" each time the play stand-in was built.
    std::vector<std::string> playBuilt;

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Runs `scene` at once (no fade) and returns its layer as `T` (nullptr when it is none).
    template <class T> T* run(ov::Scene* scene) { return dynamic_cast<T*>(runScene(scene)); }
    ov::Node* runScene(ov::Scene* scene);
    /// Runs `count` frames of 1/60 s.
    void frames(int count);
    /// Runs frames for `seconds` of game time.
    void seconds(double seconds);
    /// A touch began and ended at `at`, then one frame.
    void tap(const ov::Vec2& at);
    /// A touch down at `from`, moved in `steps` equal steps to `to`, up there; then one frame.
    void drag(const ov::Vec2& from, const ov::Vec2& to, int steps = 4);
    /// The Back key pressed and released, then one frame.
    void back();
    /// back() when `key`, else tap(at): the two ways out of a screen, for a table of cases.
    void backOrTap(bool key, const ov::Vec2& at);
    /// Runs until the fade in progress has handed over to its scene.
    void finishFade();

    /// The class names of the scenes asked for since SetUp (or the last clear).
    std::vector<std::string> changes;
    /// The duration and colour name ("white", "orange", "other") of the fade running now; 0 and
    /// "none" without one.
    float fadeSeconds() const;
    std::string fadeColor() const;
    /// The sound effects played once since SetUp (or clearSounds), in order.
    std::vector<std::string> effects() const;
    /// The looping tracks started since SetUp (or clearSounds).
    std::vector<std::string> loops() const;
    void clearSounds();
    /// Every debug line logged since SetUp.
    std::vector<std::string> logged;

    /// A fresh store (first-run values) holding `records` stage records of `box`: stage k has score
    /// scores[k-1]; the game state's box is left at `box`.
    static void storeRecords(int box, const std::vector<int>& scores);
    /// Writes the stored game record.
    static void storePosition(int box, int stage, int sound, int music);
    /// The language the device reports: Chinese or English.
    static void useChinese(bool chinese);

    /// The children of `parent` that are labels, as their texts.
    static std::vector<std::string> labelTexts(const ov::Node* parent);
    /// The file name (without folders) a sprite's texture was loaded from; "" when none.
    static std::string textureFile(const ov::Sprite* sprite);
};
