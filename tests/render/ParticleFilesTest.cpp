// Particle files as particle editors write them: a picture embedded in the file, additive
// blending, and more particles than one system keeps.

#include "PackedPicture.h"
#include "RenderFixture.h"

#include "assets/EmbeddedPicture.h"
#include "assets/ParticleFile.h"
#include "core/Random.h"
#include "scene/LayerColor.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace ov {
namespace {

/// Grey under the particles, so that adding light and blending over it differ.
constexpr Color4B kGrey{90, 90, 90, 255};
/// Frames the emitters run before a screenshot.
constexpr int kWarmUpFrames = 60;
/// Seed shared by the twins compared.
constexpr uint32_t kSeed = 11;

class ParticleFiles : public test::RenderFixture {
protected:
    std::string sampleText(const char* name) const
    {
        std::ifstream in(root.dir() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    /// The sample particle file with `from` replaced by `to`.
    std::string sampleWith(const std::string& from, const std::string& to) const
    {
        std::string text = sampleText(sample::kParticles);
        text.replace(text.find(from), from.size(), to);
        return text;
    }
    /// The sample particle file naming a picture that does not exist and embedding `data`.
    std::string embedding(const std::string& data) const
    {
        return sampleWith("<key>textureFileName</key><string>sample_particle.png</string>",
                          "<key>textureFileName</key><string>not_here.png</string>"
                          "<key>textureImageData</key><string>"
                              + data + "</string>");
    }
    /// Light the particles of `file` add to a grey frame: the sum over every pixel and channel of
    /// its value less the grey's.
    int64_t lightAddedBy(const char* file)
    {
        Director::getInstance()->reset();
        Random::seed(kSeed);
        Scene* scene = runScene();
        scene->addChild(LayerColor::create(kGrey));
        ParticleSystem* system = ParticleSystem::create(file);
        EXPECT_NE(system, nullptr) << file;
        if (!system) return 0;
        system->setPosition(240, 300);
        scene->addChild(system);
        for (int i = 0; i < kWarmUpFrames; ++i) Director::getInstance()->drawFrame(test::kFrame);
        backend.renderFrame();
        int64_t sum = 0;
        for (int y = 0; y < HeadlessBackend::kHeight; ++y) {
            for (int x = 0; x < HeadlessBackend::kWidth; ++x) {
                uint32_t c = backend.pixelAt(x, y);
                for (int shift : {24, 16, 8}) sum += int64_t((c >> shift) & 0xFF) - kGrey.r;
            }
        }
        return sum;
    }
};

TEST_F(ParticleFiles, EmbeddedPictureIsDecodedAndDrawn)
{
    root.write("embedded.plist", embedding(test::base64(test::gzip(sampleText(sample::kParticlePicture)))));
    auto loaded = ParticleFile::load("embedded.plist");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->embeddedTexture);
    ASSERT_NE(loaded->texture.get(), nullptr);
    EXPECT_EQ(loaded->texture->getPixelsWide(), 8);

    // Drawn like the same file with the picture beside it.
    int64_t embedded = lightAddedBy("embedded.plist");
    int64_t beside = lightAddedBy(sample::kParticles);
    EXPECT_GT(embedded, 0); // white particles show over the grey
    EXPECT_EQ(embedded, beside);
}

TEST_F(ParticleFiles, AdditiveParticlesAreBrighterThanTheirAlphaBlendedTwin)
{
    root.write("additive.plist", sampleWith("<key>blendFuncDestination</key><integer>771</integer>",
                                            "<key>blendFuncDestination</key><integer>1</integer>"));
    root.write("pure_additive.plist", sampleWith("<key>blendFuncSource</key><integer>770</integer>"
                                                 "\n    <key>blendFuncDestination</key><integer>771</integer>",
                                                 "<key>blendFuncSource</key><integer>1</integer>"
                                                 "<key>blendFuncDestination</key><integer>1</integer>"));
    int64_t alpha = lightAddedBy(sample::kParticles);
    int64_t additive = lightAddedBy("additive.plist");
    int64_t pureAdditive = lightAddedBy("pure_additive.plist");
    EXPECT_GT(alpha, 0);
    EXPECT_GT(additive, alpha * 5 / 4); // white over this grey: 255 added against 255 − 90 blended
    EXPECT_GT(pureAdditive, alpha * 5 / 4);

    // The particles' blend stays with them: a sprite drawn after them blends as usual.
    Director::getInstance()->reset();
    Scene* scene = runScene();
    ParticleSystem* system = ParticleSystem::create("additive.plist");
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    Sprite* after = Sprite::createWithSpriteFrameName(sample::kPlainFrame);
    after->setPosition(100, 100);
    after->setOpacity(128);
    scene->addChild(LayerColor::create(kGrey), -1);
    scene->addChild(after);
    for (int i = 0; i < kWarmUpFrames; ++i) Director::getInstance()->drawFrame(test::kFrame);
    backend.renderFrame();
    // Half red over grey: blended, not added (added would be 90 + 128 in red, 90 in green).
    EXPECT_TRUE(test::near(at({100, 100}), 0xAC2D2DFF, 3)) << std::hex << at({100, 100});
}

TEST_F(ParticleFiles, DamagedEmbeddedPicturesAndLargeCounts)
{
    const std::string picture = sampleText(sample::kParticlePicture);
    const std::string packed = test::gzip(picture);
    root.write("cut_embedded.plist", embedding(test::base64(packed.substr(0, packed.size() / 2))));
    root.write("text_embedded.plist", embedding(test::base64(test::gzip("this is not a picture, only words"))));
    root.write("bomb_embedded.plist",
               embedding(test::base64(test::gzip(std::string(kMaxEmbeddedPictureBytes + 1, '\0')))));
    root.write("plain_embedded.plist", embedding(test::base64(picture))); // not compressed
    struct Case {
        const char* file;
        const char* what;
    };
    for (const Case& c : {Case{"cut_embedded.plist", "cut short"}, Case{"text_embedded.plist", "not a picture"},
                          Case{"bomb_embedded.plist", "gzip bomb"}, Case{"plain_embedded.plist", "not compressed"}}) {
        test::LogRecorder log;
        EXPECT_EQ(ParticleSystem::create(c.file), nullptr) << c.what;
        EXPECT_EQ(log.lines.size(), 1u) << c.what;
    }

    root.write("many.plist", sampleWith("<key>maxParticles</key><integer>60</integer>",
                                        "<key>maxParticles</key><integer>11200</integer>"));
    test::LogRecorder log;
    ParticleSystem* many = ParticleSystem::create("many.plist");
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->config().maxParticles, kMaxParticlesLimit);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("11200"), std::string::npos) << log.lines[0];
    AutoreleasePool::instance().drain();
}

} // namespace
} // namespace ov
