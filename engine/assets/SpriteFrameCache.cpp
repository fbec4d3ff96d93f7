/*
 * Turns atlas property lists into named frames. A load resolves the plist's path, parses it, finds
 * the picture and passes both to addSpriteFramesWithDictionary, which reads each entry by the
 * rules of the atlas format into one common geometry, checks that against the texture and stores
 * the frame by name. Entries that fail are skipped, so one damaged entry does not cost the others.
 * Loaded atlases are remembered by the plist string the caller gave, which is what makes a
 * repeated load return early.
 */
#include "assets/SpriteFrameCache.h"

#include "assets/FileUtils.h"
#include "assets/Plist.h"
#include "assets/TextureCache.h"
#include "core/Log.h"

#include <cmath>

namespace ov {
namespace {

/// Geometry of one frame as an atlas describes it, in pixels.
struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// False both for a missing key and for text that does not parse, so the caller decides whether to
// reject the frame or use a default.
bool readRect(const PlistValue& dict, const char* key, Rect& out)
{
    const PlistValue* value = dict.find(key);
    return value && parsePlistRect(value->asString(), out);
}

bool readPoint(const PlistValue& dict, const char* key, Vec2& out)
{
    const PlistValue* value = dict.find(key);
    return value && parsePlistPoint(value->asString(), out);
}

bool readSize(const PlistValue& dict, const char* key, Size& out)
{
    const PlistValue* value = dict.find(key);
    return value && parsePlistSize(value->asString(), out);
}

bool readFrame(const PlistValue& dict, int format, FrameGeometry& out)
{
    if (format == 0) {
        const PlistValue* x = dict.find("x");
        const PlistValue* y = dict.find("y");
        const PlistValue* w = dict.find("width");
        const PlistValue* h = dict.find("height");
        // Position and size are required; the offset and original size below have defaults.
        if (!x || !y || !w || !h) return false;
        out.rect = Rect(float(x->asNumber()), float(y->asNumber()), float(w->asNumber()), float(h->asNumber()));
        const PlistValue* ox = dict.find("offsetX");
        const PlistValue* oy = dict.find("offsetY");
        out.offset = Vec2(ox ? float(ox->asNumber()) : 0, oy ? float(oy->asNumber()) : 0);
        const PlistValue* ow = dict.find("originalWidth");
        const PlistValue* oh = dict.find("originalHeight");
        // The sign of an original size is dropped, so -64 counts as 64. When the key is absent the
        // kept size stands in, meaning untrimmed.
        out.originalSize = Size(ow ? std::abs(float(ow->asNumber())) : out.rect.size.width,
                                oh ? std::abs(float(oh->asNumber())) : out.rect.size.height);
        return true;
    }
    if (format == 1 || format == 2) {
        if (!readRect(dict, "frame", out.rect)) return false;
        const PlistValue* rotated = dict.find("rotated");
        // Only format 2 honours this key; in format 1 it is ignored and the frame stays upright.
        out.rotated = format == 2 && rotated && rotated->asBool();
        if (!readPoint(dict, "offset", out.offset)) out.offset = Vec2();
        if (!readSize(dict, "sourceSize", out.originalSize)) out.originalSize = out.rect.size;
        return true;
    }
    if (format == 3) {
        Size spriteSize;
        if (!readSize(dict, "spriteSize", spriteSize)) return false;
        Rect textureRect;
        if (!readRect(dict, "textureRect", textureRect)) return false;
        // The origin comes from textureRect but the size from spriteSize, because rect holds the
        // size as shown, before rotation. The size inside textureRect is not used.
        out.rect = Rect(textureRect.origin, spriteSize);
        const PlistValue* rotated = dict.find("textureRotated");
        out.rotated = rotated && rotated->asBool();
        if (!readPoint(dict, "spriteOffset", out.offset)) out.offset = Vec2();
        if (!readSize(dict, "spriteSourceSize", out.originalSize)) out.originalSize = spriteSize;
        return true;
    }
    return false;
}

/// True when the frame's pixels (turned when rotated) lie inside the texture.
bool insideTexture(const FrameGeometry& frame, const Texture2D& texture)
{
    // A rotated frame swaps its sides in the texture. One shown as 30 by 50 covers 50 by 30
    // texture pixels, so at x = 90 in a texture 128 wide it ends at 140 and is rejected.
    float w = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    float h = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    // Every test is phrased as what must hold, so a NaN in the rectangle or original size fails it
    // too. The offset is not checked.
    return frame.rect.origin.x >= 0 && frame.rect.origin.y >= 0 && w > 0 && h > 0
           && frame.rect.origin.x + w <= float(texture.getPixelsWide())
           && frame.rect.origin.y + h <= float(texture.getPixelsHigh()) && frame.originalSize.width > 0
           && frame.originalSize.height > 0;
}

std::string replaceExtension(const std::string& path, const std::string& extension)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory: "atlas.v2/hero" becomes
    // "atlas.v2/hero.png" and not "atlas.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
    return path.substr(0, dot) + extension;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSpriteFramesWithFile(plist, ""); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    // The check comes before textureFile is looked at, so a second call naming another picture
    // changes nothing until removeSpriteFrames has run.
    if (loadedFiles_.count(plist)) return true;
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        log("atlas: cannot find \"%s\"", plist.c_str());
        return false;
    }
    auto atlas = loadPlistFile(fullPath);
    if (!atlas) return false; // loadPlistFile logged why
    const PlistValue* frames = atlas->find("frames");
    if (!atlas->isDictionary() || !frames || !frames->isDictionary()) {
        log("atlas: \"%s\" has no frames dictionary", plist.c_str());
        return false;
    }
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        const PlistValue* metadata = atlas->find("metadata");
        const PlistValue* name = metadata ? metadata->find("textureFileName") : nullptr;
        if (name && !name->asString().empty()) {
            // The picture name is taken relative to the plist's own directory, not looked up from
            // its bare name.
            texturePath = FileUtils::directoryOf(fullPath) + name->asString();
        } else {
            texturePath = replaceExtension(fullPath, ".png");
        }
    }
    // Checked ahead of addImage so that the log line names the atlas as well as the picture.
    if (!FileUtils::getInstance()->isFileExist(texturePath)) {
        log("atlas: \"%s\" needs the missing picture \"%s\"", plist.c_str(), texturePath.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath); // logs a damaged picture
    if (!texture) return false;
    addSpriteFramesWithDictionary(*atlas, texture, plist);
    loadedFiles_.insert(plist);
    return true;
}

int SpriteFrameCache::addSpriteFramesWithDictionary(const PlistValue& atlas, Texture2D* texture,
                                                    const std::string& source)
{
    const PlistValue* frames = atlas.find("frames");
    if (!texture || !frames || !frames->isDictionary()) return 0;
    // An atlas without metadata or without a format entry is read as format 0, with a separate
    // number key for each coordinate.
    int format = 0;
    if (const PlistValue* metadata = atlas.find("metadata")) {
        if (const PlistValue* value = metadata->find("format")) format = value->asInt();
    }
    if (format < 0 || format > 3) {
        log("atlas: \"%s\" has unsupported format %d", source.c_str(), format);
        return 0;
    }
    int added = 0;
    int skipped = 0;
    std::string firstSkipped;
    for (const auto& [name, dict] : frames->members()) {
        FrameGeometry geometry;
        // The order matters: readFrame fills the geometry that insideTexture then tests.
        if (!dict.isDictionary() || !readFrame(dict, format, geometry) || !insideTexture(geometry, *texture)) {
            // Only the first name is kept, so many damaged entries still give a single log line
            // after the loop.
            if (skipped++ == 0) firstSkipped = name;
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, geometry.rect, geometry.rotated, geometry.offset,
                                                            geometry.originalSize);
        // Members come in file order, so a repeated name keeps its last frame, though added counts
        // both. A frame of that name from an earlier atlas is replaced as well.
        frames_[name] = frame;
        ++added;
    }
    if (skipped > 0) {
        log("atlas: \"%s\": skipped %d damaged frame(s), first \"%s\"", source.c_str(), skipped, firstSkipped.c_str());
    }
    return added;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return loadedFiles_.count(plist) != 0;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) log("sprite frame: no frame \"%s\"", name.c_str());
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const
{
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame) frames_[name] = frame;
}

// The atlas stays marked as loaded, so adding its plist again does not bring the frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames()
{
    // Both tables are cleared together; with loadedFiles_ left filled, a later load of the same
    // atlas would return true without adding any frames.
    frames_.clear();
    loadedFiles_.clear();
}

} // namespace ov
