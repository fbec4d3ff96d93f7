/*
 * Loads each picture once and shares the texture afterwards. A file name is resolved to its full
 * path, looked up in the map, and on a miss goes to the loader or, without one, to the PNG header
 * reader. A texture enters the map only once it has been made, so a failed load is tried again on
 * the next call. Embedded pictures share that map under their own keys, while createTexture
 * bypasses it.
 */
#include "assets/TextureCache.h"

#include "assets/FileUtils.h"
#include "core/Log.h"

#include <cstring>
#include <fstream>

namespace ov {
namespace {

/// Bytes of a PNG signature plus the IHDR chunk up to the height.
constexpr size_t kPngHeaderBytes = 24;
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// Largest picture side we accept, pixels.
constexpr uint32_t kMaxTextureSide = 16384;

uint32_t bigEndian32(const unsigned char* p)
{
    // Each byte is widened before the shift, as a promoted int could overflow at 24 bits. The
    // bytes 0, 0, 2, 0 give 512.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

/// Reads the size of a PNG from its first `size` bytes (no backend to decode it).
bool pngSize(const unsigned char* header, size_t size, int& width, int& height, std::string& error)
{
    // This must come first, since the code below reads up to byte 23.
    if (size < kPngHeaderBytes) {
        error = "too short for a PNG";
        return false;
    }
    // The chunk type sits at 12, after 8 signature bytes and a 4-byte chunk length; width and
    // height follow at 16 and 20.
    if (std::memcmp(header, kPngSignature, sizeof(kPngSignature)) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        error = "not a PNG";
        return false;
    }
    uint32_t w = bigEndian32(header + 16);
    uint32_t h = bigEndian32(header + 20);
    // Testing the unsigned values keeps the casts to int below in range.
    if (w == 0 || h == 0 || w > kMaxTextureSide || h > kMaxTextureSide) {
        error = "bad PNG size";
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

bool pngFileSize(const std::string& path, int& width, int& height, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[kPngHeaderBytes];
    // A file that is short or cannot be opened counts as 0 bytes, so pngSize refuses it before
    // touching the unfilled header.
    size_t got = in.read(reinterpret_cast<char*>(header), sizeof(header)) ? sizeof(header) : 0;
    return pngSize(header, got, width, height, error);
}

} // namespace

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

Texture2D* TextureCache::addImage(const std::string& file)
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("texture: cannot find \"%s\"", file.c_str());
        return nullptr;
    }
    // Keyed by full path, so different spellings that resolve to one file share a texture.
    auto cached = textures_.find(path);
    if (cached != textures_.end()) return cached->second.get();

    int width = 0, height = 0;
    std::string error;
    std::unique_ptr<TextureHandle> handle;
    if (loader_) {
        handle = loader_->loadFile(path, width, height, error);
        if (!handle) {
            log("texture: cannot decode \"%s\": %s", file.c_str(), error.c_str());
            return nullptr;
        }
    } else if (!pngFileSize(path, width, height, error)) {
        log("texture: cannot read \"%s\": %s", file.c_str(), error.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(width, height, std::move(handle));
    if (!texture) {
        log("texture: \"%s\" has no pixels", file.c_str());
        return nullptr;
    }
    texture->setPath(path);
    textures_.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::addImageData(const std::string& key, const std::vector<uint8_t>& bytes, std::string& error)
{
    // A hit returns before bytes is examined, so new data under a used key is ignored and error is
    // left as it was.
    auto cached = textures_.find(key);
    if (cached != textures_.end()) return cached->second.get();
    int width = 0, height = 0;
    std::unique_ptr<TextureHandle> handle;
    if (loader_) {
        handle = loader_->loadMemory(bytes.data(), bytes.size(), width, height, error);
        if (!handle) return nullptr;
    } else if (!pngSize(bytes.data(), bytes.size(), width, height, error)) {
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(width, height, std::move(handle));
    if (!texture) {
        error = "no pixels";
        return nullptr;
    }
    texture->setPath(key);
    textures_.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture2D* TextureCache::createTexture(const uint8_t* rgba, int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<TextureHandle> handle;
    // Without a loader or pixels the handle stays empty and the texture only carries its size.
    if (loader_ && rgba) handle = loader_->createFromPixels(rgba, width, height);
    return Texture2D::create(width, height, std::move(handle));
}

void TextureCache::setLoader(std::unique_ptr<TextureLoader> loader)
{
    // Cleared before the loader is replaced, so textures held by the cache alone are destroyed
    // while the loader that made their handles still exists.
    textures_.clear();
    loader_ = std::move(loader);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace ov
