#pragma once
// A small atlas made by hand for the character and physics tests: named frames of chosen sizes
// (in points) over one size-only texture, each at its own spot of the texture so that the frame a
// sprite shows can be told apart. Also writes bare PNG headers for the pictures loaded by file.

#include "assets/ContentScale.h"
#include "assets/FileUtils.h"
#include "assets/SpriteFrame.h"
#include "assets/SpriteFrameCache.h"
#include "assets/Texture2D.h"
#include "core/RefPtr.h"
#include "scene/Sprite.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testatlas {

/// Texture size in pixels; frames are laid out along its rows.
constexpr int kTextureSide = 8192;
/// Room for one frame, in pixels.
constexpr int kCell = 300;

inline std::vector<std::string>& names()
{
    static std::vector<std::string> all;
    return all;
}

inline ov::Texture2D* texture()
{
    static ov::RefPtr<ov::Texture2D> shared(ov::Texture2D::create(kTextureSide, kTextureSide));
    return shared.get();
}

/// Registers frame `name` of `width` × `height` points.
inline void add(const std::string& name, float width, float height)
{
    const float scale = ov::contentScaleFactor();
    const int index = static_cast<int>(names().size());
    const int perRow = kTextureSide / kCell;
    const ov::Rect rect(static_cast<float>(index % perRow * kCell), static_cast<float>(index / perRow * kCell),
                        width * scale, height * scale);
    ov::SpriteFrameCache::getInstance()->addSpriteFrame(ov::SpriteFrame::createWithTexture(texture(), rect), name);
    names().push_back(name);
}

/// Adds `pattern` (one %s for the prefix, one %02d) for numbers first..last, both prefixes.
inline void addFaces(const char* pattern, int first, int last, float size)
{
    for (const char* prefix : {"", "g"}) {
        for (int i = first; i <= last; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, prefix, i);
            add(name, size, size);
        }
    }
}

/// Adds `pattern` (one %02d) for numbers first..last.
inline void addNumbered(const char* pattern, int first, int last, float size)
{
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        add(name, size, size);
    }
}

/// Every frame of the egg and the bomb.
inline void addCharacters()
{
    constexpr float kEgg = 27;
    addFaces("%sface_normal_%02d.png", 0, 5, kEgg);
    addFaces("%sface_ eyelook_%02d.png", 0, 6, kEgg);
    addFaces("%sface_pray_%02d.png", 0, 1, kEgg);
    addFaces("%sface_funk_%02d.png", 5, 12, kEgg);
    addFaces("%sface_fear_%02d.png", 0, 4, kEgg);
    addFaces("%sface_smail_%02d.png", 0, 9, kEgg);
    addFaces("%sface_cry_%02d.png", 0, 15, kEgg);
    add("face_normal_x.png", kEgg, kEgg);
    add("gface_normal_x.png", kEgg, kEgg);
    constexpr float kBomb = 20;
    addNumbered("bomb_normal_%02d.png", 0, 3, kBomb);
    addNumbered("bomb_blink_%02d.png", 0, 8, kBomb);
    addNumbered("bomb_fuse_%02d.png", 0, 9, kBomb);
    addNumbered("bomb_boom_%02d.png", 0, 7, kBomb);
}

/// The name of the registered frame `sprite` shows, or "".
inline std::string shownFrame(const ov::Sprite* sprite)
{
    for (const std::string& name : names()) {
        if (sprite->isFrameDisplayed(ov::SpriteFrameCache::getInstance()->findSpriteFrame(name))) return name;
    }
    return "";
}

/// Forgets every frame.
inline void clear()
{
    ov::SpriteFrameCache::getInstance()->removeSpriteFrames();
    names().clear();
}

/// Writes the header of a `width` × `height` pixel PNG into `dir` (enough for the texture cache to
/// size it without a decoder).
inline void writePngHeader(const std::filesystem::path& dir, const std::string& name, uint32_t width, uint32_t height)
{
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.write(reinterpret_cast<const char*>(signature), sizeof signature);
    const unsigned char length[4] = {0, 0, 0, 13};
    out.write(reinterpret_cast<const char*>(length), 4);
    out.write("IHDR", 4);
    for (uint32_t v : {width, height}) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                        static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
    }
    const unsigned char rest[9] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), sizeof rest);
}

} // namespace testatlas
