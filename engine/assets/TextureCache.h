#pragma once
// Pictures by file name, loaded once. Decoding goes through the backend's TextureLoader; without
// one the cache still reads a PNG's size from its header, so layouts can be measured headless.

#include "assets/Texture2D.h"
#include "assets/TextureLoader.h"
#include "core/RefPtr.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ov {

class TextureCache final {
public:
    /// The process-wide cache (independent of the director).
    static TextureCache* getInstance();

    /// The texture of picture `file` (looked up through FileUtils), loading it on first use;
    /// nullptr with one log line when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& file);
    /// The texture of the picture file held in `bytes` (an embedded picture), cached under `key`;
    /// nullptr with a one-line reason in `error` (nothing logged) when it cannot be decoded.
    Texture2D* addImageData(const std::string& key, const std::vector<uint8_t>& bytes, std::string& error);
    /// The cached texture of `file`, or nullptr.
    Texture2D* getTextureForKey(const std::string& file) const;
    /// A texture made from RGBA pixels (not cached); size-only without a loader.
    Texture2D* createTexture(const uint8_t* rgba, int width, int height);

    /// Installs the backend's loader (nullptr: size-only textures). Drops every cached texture,
    /// since their handles belong to the previous loader.
    void setLoader(std::unique_ptr<TextureLoader> loader);
    TextureLoader* getLoader() const { return loader_.get(); }

    /// Forgets every texture (sprites keep theirs alive).
    void removeAllTextures();
    /// Number of cached textures.
    size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;

    std::unique_ptr<TextureLoader> loader_;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_; // by full path
};

} // namespace ov
