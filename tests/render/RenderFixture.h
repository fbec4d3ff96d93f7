#pragma once
// A headless backend over the sample resources, and helpers to read the picture at design points.

#include "AssetTestSupport.h"
#include "sample/SampleResources.h"

#include "assets/BMFontConfiguration.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "backend/headless/HeadlessBackend.h"
#include "runtime/Director.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

namespace ov::test {

/// Packed 0xRRGGBBAA colours of the sample pictures.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kYellow = 0xFFFF00FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x000000FF;
/// One frame of the fixed clock, seconds.
constexpr float kFrame = 1.0f / 60.0f;

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sample::SampleResources::write(root.dir()));
        ASSERT_TRUE(backend.install());
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sample::kAtlasPlist));
    }
    void TearDown() override
    {
        Director::getInstance()->reset();
        AutoreleasePool::instance().drain();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        BMFontConfiguration::purgeCache();
        backend.uninstall();
        AutoreleasePool::instance().drain();
    }

    /// A new scene, run by the director through one frame.
    Scene* runScene()
    {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->drawFrame(kFrame);
        return scene;
    }

    /// The rendered colour at design point `p` (the picture is 2×, y down).
    uint32_t at(const Vec2& p) const { return backend.pixelAt(int(p.x * 2), int((320 - p.y) * 2)); }

    ScratchRoot root;
    HeadlessBackend backend;
};

/// True when every channel of `actual` is within `tolerance` of `expected`.
inline bool near(uint32_t actual, uint32_t expected, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (a - e > tolerance || e - a > tolerance) return false;
    }
    return true;
}

} // namespace ov::test
