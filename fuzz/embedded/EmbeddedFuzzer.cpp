// Feeds arbitrary bytes to the embedded-picture reader twice: as the base64 text a particle file
// holds, and as the compressed bytes themselves (under a small bound, so that bombs are met
// quickly). Whatever unpacks goes to the texture cache, which reads a picture's size without a
// backend.

#include "assets/EmbeddedPicture.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
/// Bound on unpacked bytes for the raw pass.
constexpr size_t kRawBound = size_t(1) << 20;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ov::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    std::vector<uint8_t> picture;
    ov::TextureCache* cache = ov::TextureCache::getInstance();
    if (ov::unpackEmbeddedPicture(std::string(reinterpret_cast<const char*>(data), size), picture, error))
        cache->addImageData("fuzz#text", picture, error);
    if (ov::inflateBounded(data, size, kRawBound, picture, error)) cache->addImageData("fuzz#raw", picture, error);
    cache->removeAllTextures();
    ov::AutoreleasePool::instance().drain();
    return 0;
}
