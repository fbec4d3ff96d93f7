#pragma once
// A tiny set of resources in the game's formats, written from code: an atlas with a plain, a
// trimmed and a rotated frame and two button frames, a bitmap font (Latin, "▶", "中"), a particle
// file and its picture. Used by the render tests and the engine's sample scene.

#include <string>

namespace ov::sample {

/// The atlas and its frames.
constexpr const char* kAtlasPlist = "sample_atlas.plist";
constexpr const char* kAtlasPicture = "sample_atlas.png";
constexpr const char* kPlainFrame = "plain.png";        ///< 16 × 16 px red, untrimmed.
constexpr const char* kWhiteFrame = "white.png";        ///< 16 × 16 px white, untrimmed.
constexpr const char* kTrimmedFrame = "trimmed.png";    ///< 32 × 32 px original, 16 × 8 px green kept.
constexpr const char* kRotatedFrame = "rotated.png";    ///< 8 × 16 px shown, top half blue, bottom yellow.
constexpr const char* kButtonFrame = "button.png";      ///< 48 × 24 px orange.
constexpr const char* kButtonOnFrame = "button_on.png"; ///< 48 × 24 px dark orange.
/// The bitmap font and its page.
constexpr const char* kFont = "sample.fnt";
constexpr const char* kFontPage = "sample_font.png";
/// The particle file and its picture.
constexpr const char* kParticles = "sample_particles.plist";
constexpr const char* kParticlePicture = "sample_particle.png";

class SampleResources final {
public:
    /// Writes every sample file into `directory` (which must exist); false with one log line when
    /// a file cannot be written.
    static bool write(const std::string& directory);
};

} // namespace ov::sample
