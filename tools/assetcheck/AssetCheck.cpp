/*
 * Tells whether one asset file loads through the engine's own readers and sums it up in one line.
 * check() picks a reader by the file's ending and, for a plist, by its top keys. The reader
 * returns a summary on success and nothing on failure, and the log lines captured meanwhile become
 * either the notes or the reason for refusal. The readers fill process-wide caches, so these are
 * emptied before and after each file.
 */
#include "tools/assetcheck/AssetCheck.h"

#include "assets/BMFontConfiguration.h"
#include "assets/FileUtils.h"
#include "assets/ParticleFile.h"
#include "assets/Plist.h"
#include "assets/SpriteFrameCache.h"
#include "assets/TextureCache.h"
#include "core/Log.h"
#include "core/Ref.h"
#include "scene/LabelBMFont.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace ov::assetcheck {
namespace {

/// Collects the engine's log lines while one file is read.
class LogCapture {
public:
    LogCapture()
    {
        // The sink holds `this`, so the object must not move while it is installed; hence no
        // copies, and the destructor puts the earlier sink back before lines_ goes.
        previous_ = setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line so far, joined by "; ".
    std::string joined() const
    {
        std::string all;
        for (const std::string& line : lines_) all += (all.empty() ? "" : "; ") + line;
        return all;
    }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

// Without this, frames of a file read earlier would be counted again for the next atlas. The pool
// goes last, to take whatever the clearing calls left in it.
void forgetEverything()
{
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    BMFontConfiguration::purgeCache();
    TextureCache::getInstance()->removeAllTextures();
    FileUtils::getInstance()->purgeCachedEntries();
    AutoreleasePool::instance().drain();
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The length test comes first because the subtraction is unsigned: for "a" against ".fnt" it
    // would wrap.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// A number as the file would write it: no trailing zeros.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::optional<std::string> checkAtlas(const std::string& file)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (!cache->addSpriteFramesWithFile(file)) return std::nullopt;
    // size() covers the whole cache, which equals this file's frames only because check() emptied
    // it first.
    return "ok atlas frames=" + std::to_string(cache->size());
}

std::optional<std::string> checkFont(const std::string& file)
{
    // The label loads the page pictures as the game does; the font itself is then cached.
    if (!LabelBMFont::create("", file)) return std::nullopt;
    BMFontConfiguration* font = BMFontConfiguration::create(file);
    if (!font) return std::nullopt;
    return "ok font glyphs=" + std::to_string(font->glyphCount()) + " lineHeight=" + number(font->getLineHeight())
           + " kernings=" + std::to_string(font->kerningCount()) + " pages=" + std::to_string(font->getPages().size());
}

std::optional<std::string> checkParticles(const std::string& file)
{
    auto particles = ParticleFile::load(file);
    if (!particles) return std::nullopt;
    const ParticleConfig& config = particles->config;
    return "ok particles max=" + std::to_string(config.maxParticles)
           + " texture=" + (particles->embeddedTexture ? std::string("embedded") : config.textureFileName)
           + " blend=" + std::to_string(config.blend.source) + "," + std::to_string(config.blend.destination);
}

} // namespace

Verdict check(const std::string& file)
{
    forgetEverything();
    Verdict verdict;
    std::optional<std::string> ok;
    std::string refusal;
    {
        LogCapture log;
        if (endsWith(file, ".fnt")) {
            ok = checkFont(file);
        } else if (endsWith(file, ".plist")) {
            // Atlas or particle file: the keys tell them apart.
            auto root = loadPlistFile(file);
            // A plist holding both keys counts as an atlas. One that does not load sets no refusal
            // here, so the captured log supplies the reason below.
            if (root && root->find("frames")) {
                ok = checkAtlas(file);
            } else if (root && root->find("maxParticles")) {
                ok = checkParticles(file);
            } else if (root) {
                refusal = "neither an atlas (no \"frames\") nor a particle file (no \"maxParticles\")";
            }
        } else {
            refusal = "not an atlas, font or particle file (.plist or .fnt)";
        }
        if (ok) {
            verdict.notes = log.joined();
        } else if (refusal.empty()) {
            refusal = log.joined();
            if (refusal.empty()) refusal = "unreadable";
        }
    }
    verdict.ok = ok.has_value();
    verdict.line = ok ? *ok : "refused " + refusal;
    // The capture has ended by now, so lines logged while clearing go to the previous sink and not
    // into the notes.
    forgetEverything();
    return verdict;
}

} // namespace ov::assetcheck
