/*
 * Checks how ParticleConfig::fromPlist turns a parsed property list into emitter settings. Each
 * test builds a small file with particleFile and passes it to read, which runs the text parser
 * first and the settings reader second. The cases cover values read as written, defaults for
 * absent keys, values derived from others, and input that has to be refused with a message.
 */
#include "assets/ParticleConfig.h"
#include "assets/Plist.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// A complete, valid file to vary. The extra members come after the built-in ones, so a test can
// also repeat a key such as emitterType; the file then holds it twice, with the test's value last.
std::string particleFile(const std::string& extraMembers, const std::string& maxParticles = "<real>50</real>")
{
    return "<plist><dict><key>maxParticles</key>" + maxParticles +
           R"(<key>duration</key><real>-1</real>
<key>particleLifespan</key><real>2</real><key>particleLifespanVariance</key><real>0.5</real>
<key>angle</key><real>270</real><key>angleVariance</key><real>10</real>
<key>speed</key><real>100</real><key>gravityx</key><real>0</real><key>gravityy</key><real>-30</real>
<key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>2</real>
<key>startColorRed</key><real>0.5</real><key>startColorAlpha</key><real>1</real>
<key>finishColorAlpha</key><real>0</real><key>emitterType</key><integer>0</integer>
<key>textureFileName</key><string>drop.png</string>)"
           + extraMembers + "</dict></plist>";
}

// Both stages write to the same error string, so a caller can't tell from the result alone whether
// the text or the settings were refused.
std::optional<ParticleConfig> read(const std::string& text, std::string* error)
{
    auto root = parsePlist(text.data(), text.size(), error);
    if (!root) return std::nullopt;
    return ParticleConfig::fromPlist(*root, error);
}

TEST(ParticleConfig, ReadsGravityModeSettings)
{
    std::string error;
    auto config = read(particleFile(""), &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->maxParticles, 50);
    EXPECT_EQ(config->emitterType, ParticleConfig::EmitterType::Gravity);
    EXPECT_FLOAT_EQ(config->life, 2);
    EXPECT_FLOAT_EQ(config->angle, 270);
    EXPECT_EQ(config->gravity, Vec2(0, -30));
    EXPECT_FLOAT_EQ(config->startColor.r, 0.5f);
    EXPECT_FLOAT_EQ(config->startColor.g, 1); // absent keys keep their defaults
    EXPECT_FLOAT_EQ(config->endColor.a, 0);
    EXPECT_FLOAT_EQ(config->emissionRate, 25); // maxParticles / life
    EXPECT_EQ(config->textureFileName, "drop.png");

    // A rate in the file takes precedence over the derived one: 10 stays 10, although 50 particles
    // living 2 seconds would give 25.
    auto withRate = read(particleFile("<key>emissionRate</key><real>10</real>"), &error);
    ASSERT_TRUE(withRate);
    EXPECT_FLOAT_EQ(withRate->emissionRate, 10);
}

TEST(ParticleConfig, ReadsBothBlendFactorsAndLowersAnOverLargeCount)
{
    std::string error;
    auto plain = read(particleFile(""), &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->blend, BlendFunc::alpha()); // absent factors: ordinary transparency

    auto additive = read(particleFile("<key>blendFuncSource</key><integer>770</integer>"
                                      "<key>blendFuncDestination</key><integer>1</integer>"),
                         &error);
    ASSERT_TRUE(additive) << error;
    EXPECT_EQ(additive->blend, BlendFunc::additive());

    // 11200 is accepted but lowered to kMaxParticlesLimit, and the number asked for is kept beside
    // it. The 100000000 in the refusal test below is rejected outright, so there are two separate
    // bounds.
    auto many = read(particleFile("", "<integer>11200</integer>"), &error);
    ASSERT_TRUE(many) << error;
    EXPECT_EQ(many->maxParticles, kMaxParticlesLimit);
    EXPECT_EQ(many->requestedMaxParticles, 11200);
    EXPECT_FLOAT_EQ(many->emissionRate, float(kMaxParticlesLimit) / 2); // the rate follows the kept count
}

TEST(ParticleConfig, RefusesDamagedSettings)
{
    // 1e300 is a valid double but far beyond the range of a float, so it must be caught before it
    // is narrowed. The zero count and the negative life are well-formed numbers that make no sense
    // as settings.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no maxParticles", "<plist><dict><key>angle</key><real>1</real></dict></plist>"},
        {"not a dictionary", "<plist><array/></plist>"},
        {"zero particles", particleFile("", "<real>0</real>")},
        {"absurd particle count", particleFile("", "<integer>100000000</integer>")},
        {"text for a number", particleFile("", "<string>many</string>")},
        {"huge value", particleFile("<key>speedVariance</key><real>1e300</real>")},
        {"unknown emitter", particleFile("<key>emitterType</key><integer>7</integer>")},
        {"negative life", particleFile("<key>particleLifespan</key><real>-3</real>")},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        EXPECT_FALSE(read(text, &error)) << name;
        // A refusal without a message counts as a failure too.
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace
} // namespace ov
