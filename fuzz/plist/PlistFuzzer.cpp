// Feeds arbitrary bytes to the property-list reader, then hands whatever it accepts to the atlas
// and particle-file readers, as a damaged resource would be, with a particle file's embedded
// picture unpacked.

#include "assets/EmbeddedPicture.h"
#include "assets/ParticleConfig.h"
#include "assets/Plist.h"
#include "assets/SpriteFrameCache.h"
#include "core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
/// Size of the stand-in atlas texture, pixels.
constexpr int kTextureSide = 512;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Refused input logs one line by design; thousands a second would only slow the search.
    ov::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto root = ov::parsePlist(reinterpret_cast<const char*>(data), size, &error);
    if (!root) return 0;
    ov::Texture2D* texture = ov::Texture2D::create(kTextureSide, kTextureSide);
    ov::SpriteFrameCache* cache = ov::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithDictionary(*root, texture, "fuzz");
    cache->removeSpriteFrames();
    if (auto config = ov::ParticleConfig::fromPlist(*root, &error)) {
        std::vector<uint8_t> picture;
        if (!config->textureImageData.empty()) ov::unpackEmbeddedPicture(config->textureImageData, picture, error);
    }
    for (const auto& member : root->members()) {
        ov::Rect rect;
        ov::parsePlistRect(member.second.asString(), rect);
    }
    ov::AutoreleasePool::instance().drain();
    return 0;
}
