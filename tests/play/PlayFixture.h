#pragma once
// A headless play scene for tests: the packaged resources and atlases, a fresh settings store in a
// temporary folder, a recording audio backend, a desktop host that records the ad requests, and a
// record of the scene changes. Each test opens the play scene of one box and stage and runs frames
// of 1/60 s through the real director.

#include "core/Math.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CoverScene;
class RoleSprite;
class TvSprite;

namespace ov {
class Scene;
}

class PlayFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    /// The scenes the play can change to: the play scene itself and a stand-in stage selection.
    static void registerScenes();
    void SetUp() override;
    void TearDown() override;

    /// Opens the play scene of `box` and `stage` as the running scene (no fade) and returns its layer.
    CoverScene* open(int box, int stage);
    /// Runs `count` frames of 1/60 s.
    void frames(int count);
    /// Runs frames for `seconds` of game time.
    void seconds(double seconds);
    /// Taps at `at` (touch began and ended, finger 0), then runs one frame.
    void tap(const ov::Vec2& at);

    /// Taps the go-on button of the three story pages of box 0 stage 1 (three frames).
    void tapThroughStory();

    /// Takes every piece, egg and machine out of the open level and stops the cover offer, so a
    /// test can build just what it needs; gravity is switched off when `weightless`.
    void clearLevel(bool weightless);
    /// An egg with a body at `at` (points) in the open level.
    RoleSprite* addEgg(const ov::Vec2& at);
    /// A bomb with a body at `at` (points) in the open level.
    RoleSprite* addBomb(const ov::Vec2& at);

    /// The sound effects played once so far, in order.
    std::vector<std::string> effects() const;
    /// The looping tracks started so far, in order.
    std::vector<std::string> loops() const;
    /// True when `file` was played once.
    bool played(const std::string& file) const;
    /// The scene changes asked for since the scene was opened: "CoverScene" for a play scene,
    /// "other" for any other scene.
    const std::vector<std::string>& sceneChanges() const;
    /// The colour of the fade running now ("white", "orange", "other"), or "none" without one.
    std::string fadeColor() const;
    /// Interstitial requests after a won level ("ads/AdsMgr" "showInterstitial").
    int interstitialRequests() const;
    /// Interstitial requests of every eighth play scene (the host class's "showChartBoostAd").
    int chartBoostRequests() const;
    /// Rewarded videos asked of the host ("ads/AdsMgr" "showVideo").
    int videoRequests() const;
    /// The play layer of the running scene (after a fade has ended), or none.
    CoverScene* runningPlay() const;
    /// Every debug line logged since SetUp.
    const std::vector<std::string>& logLines() const;

    /// The layer opened last (kept alive by the test until TearDown).
    CoverScene* scene = nullptr;
};
