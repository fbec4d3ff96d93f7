#pragma once
// A particle file read whole: its emitter settings and the picture of one particle, either a
// picture file it names or the picture embedded in it (`textureImageData`).

#include "assets/ParticleConfig.h"
#include "assets/Texture2D.h"
#include "core/RefPtr.h"

#include <optional>
#include <string>

namespace ov {

struct ParticleFile {
    ParticleConfig config;
    RefPtr<Texture2D> texture;
    /// True when the picture came from the file itself, not from a picture file.
    bool embeddedTexture = false;

    /// Reads particle file `file` (looked up through FileUtils) and its picture: the named picture
    /// file when there is one (beside the particle file, else through the search paths), else the
    /// embedded picture. nullopt with one log line when the file or its picture is missing or
    /// damaged; one log line as well when the file asks for more particles than one system keeps
    /// and the count is lowered to the limit.
    static std::optional<ParticleFile> load(const std::string& file);
};

} // namespace ov
