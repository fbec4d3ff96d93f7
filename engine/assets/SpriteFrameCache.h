#pragma once
// Named sprite frames loaded from atlas property lists (a `frames` dictionary and `metadata` with
// the texture file name, formats 1 to 3), plus frames registered by hand.

#include "assets/PlistValue.h"
#include "assets/SpriteFrame.h"
#include "core/RefPtr.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ov {

class SpriteFrameCache final {
public:
    /// The process-wide cache.
    static SpriteFrameCache* getInstance();

    /// Loads every frame of atlas `plist` (its texture is `metadata.textureFileName` beside it, else
    /// the plist's name with ".png"). False with one log line when the atlas or its texture is
    /// missing or damaged; frames that lie outside the texture are skipped (one log line).
    bool addSpriteFramesWithFile(const std::string& plist);
    /// Same, with the texture given explicitly.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    /// Adds the frames described by an already parsed atlas over `texture`; the number added.
    /// `source` names the atlas in log lines.
    int addSpriteFramesWithDictionary(const PlistValue& atlas, Texture2D* texture, const std::string& source);
    /// True once `plist` has been loaded.
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    /// The frame called `name`, or nullptr with one log line.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// The frame called `name`, or nullptr without logging.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    /// Registers `frame` under `name` (replacing any frame of that name).
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    /// Forgets every frame and every loaded atlas.
    void removeSpriteFrames();
    /// Number of frames known.
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedFiles_;
};

} // namespace ov
