/*
 * Loads a particle file in stages: find its path, parse the property list, turn that into
 * settings, then get the picture. A stage that fails ends the load with nullopt. A named picture
 * file that can be found wins over embedded data, and either kind of picture is obtained through
 * TextureCache. The settings move into the result last, without the embedded text.
 */
#include "assets/ParticleFile.h"

#include "assets/EmbeddedPicture.h"
#include "assets/FileUtils.h"
#include "assets/Plist.h"
#include "assets/TextureCache.h"
#include "core/Log.h"

namespace ov {
namespace {

/// What an embedded picture is cached under, after its particle file's full path.
constexpr const char* kEmbeddedKeySuffix = "#textureImageData";

} // namespace

std::optional<ParticleFile> ParticleFile::load(const std::string& file)
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        log("particles: cannot find \"%s\"", file.c_str());
        return std::nullopt;
    }
    auto root = loadPlistFile(path); // logs when damaged
    if (!root) return std::nullopt;
    std::string error;
    auto config = ParticleConfig::fromPlist(*root, &error);
    if (!config) {
        log("particles: \"%s\" is damaged: %s", file.c_str(), error.c_str());
        return std::nullopt;
    }
    ParticleFile loaded;
    const std::string& name = config->textureFileName;
    std::string texturePath;
    if (!name.empty()) {
        // For "/r/fx/fire.plist" naming "spark.png", "/r/fx/spark.png" is tried first, then plain
        // "spark.png" through the search paths. If neither exists the path is emptied, which lets
        // embedded data take over.
        texturePath = name.front() == '/' ? name : FileUtils::directoryOf(path) + name;
        if (!FileUtils::getInstance()->isFileExist(texturePath)) texturePath = name;
        if (!FileUtils::getInstance()->isFileExist(texturePath)) texturePath.clear();
    }
    if (!texturePath.empty()) {
        loaded.texture = TextureCache::getInstance()->addImage(texturePath); // logs a damaged picture
        // A named picture that exists but does not load ends the load; the embedded data is not
        // tried.
        if (!loaded.texture) return std::nullopt;
    } else if (!config->textureImageData.empty()) {
        std::vector<uint8_t> picture;
        Texture2D* texture = nullptr;
        if (unpackEmbeddedPicture(config->textureImageData, picture, error))
            texture = TextureCache::getInstance()->addImageData(path + kEmbeddedKeySuffix, picture, error);
        if (!texture) {
            log("particles: \"%s\" has a damaged embedded picture: %s", file.c_str(), error.c_str());
            return std::nullopt;
        }
        loaded.texture = texture;
        loaded.embeddedTexture = true;
    } else if (!name.empty()) {
        log("particles: \"%s\" needs the missing picture \"%s\"", file.c_str(), name.c_str());
        return std::nullopt;
    } else {
        log("particles: \"%s\" names no texture", file.c_str());
        return std::nullopt;
    }
    if (config->requestedMaxParticles > config->maxParticles) {
        log("particles: \"%s\" asks for %d particles; one system keeps at most %d", file.c_str(),
            config->requestedMaxParticles, config->maxParticles);
    }
    // The embedded data is not needed once decoded.
    config->textureImageData.clear();
    // clear() alone may keep the buffer, and the move below would then hand it on to the result.
    config->textureImageData.shrink_to_fit();
    loaded.config = std::move(*config);
    return loaded;
}

} // namespace ov
