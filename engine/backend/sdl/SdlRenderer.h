#pragma once
// Draws the triangles nodes hand over through SDL_RenderGeometry, batching consecutive calls of
// one texture and one blend (in draw order). Design points are stretched to the whole output (exact fit:
// aspect not kept) with y flipped, the design origin being the bottom left.

#include "core/Math.h"
#include "scene/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ov {

class SdlRenderer final : public Renderer {
public:
    /// Draws into `renderer` (not owned; it must outlive this object).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool isDrawing() const override { return drawing_; }
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                       size_t indexCount) override;
    /// Writes the four corners straight into the batch, through the node's transform with the
    /// output scale folded in.
    void drawQuad(const Texture2D* texture, const AffineTransform& nodeToWorld, const QuadCorner* corners,
                  const Color4B& color) override;
    /// Ends the open batch when the blend changes. SDL's standard modes cover the usual pairs
    /// (alpha, additive, multiply); any other pair is composed exactly where the renderer can
    /// (not the software one), else drawn with the nearest standard mode.
    void setBlendFunc(const BlendFunc& blend) override;

    /// Whether nodes should build vertices at all.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    /// Size of the design area in points (480 × 320 for the game).
    void setDesignSize(const Size& size) { designSize_ = size; }
    /// The picture keeps the design area's shape in the middle of the output, bars around it
    /// (from the next frame on); false stretches it over the whole output.
    void setKeepShape(bool keepShape) { keepShape_ = keepShape; }
    /// Starts a frame: reads the output size and clears it to `clear`.
    void beginFrame(const Color4B& clear = {0, 0, 0, 255});
    /// Hands the last batch to SDL.
    void flush();
    /// SDL_RenderGeometry calls since beginFrame().
    size_t drawCallCount() const { return drawCalls_; }
    /// Triangles handed over since beginFrame().
    size_t triangleCount() const { return triangles_; }

    /// Called when a texture handle dies: every live renderer drops its SDL texture.
    static void textureRetired(uint64_t id);

private:
    SDL_Texture* textureFor(const Texture2D* texture);
    /// Makes the batch the one of `texture` (handing over the open one when it has another
    /// texture) and stores its SDL texture in `sdlTexture`; false when `texture` has nothing to
    /// show.
    bool enterBatch(const Texture2D* texture, SDL_Texture*& sdlTexture);
    /// Room for `count` more vertices at the end of the batch; returns the index of the first.
    int appendVertices(size_t count);
    /// Room for `count` more indices at the end of the batch.
    int* appendIndices(size_t count);
    /// Indexes the quad whose corners start at `base` as four triangles around an added centre
    /// vertex.
    void splitQuad(int base);
    /// True when the quad whose first two corners (bottom left, bottom right) are `a` and `b` is
    /// upright and shows its picture turned by a quarter.
    static bool quarterTurned(const SDL_Vertex& a, const SDL_Vertex& b);
    /// Gives the batch's texture (or the plain-colour drawing) the current blend.
    void applyBlend();

    SDL_Renderer* renderer_;
    bool drawing_ = true;
    bool software_ = false;
    Size designSize_{480, 320};
    float scaleX_ = 1, scaleY_ = 1, outputHeight_ = 0;
    bool keepShape_ = false;
    const Texture2D* batchTexture_ = nullptr;
    SDL_Texture* batchSdlTexture_ = nullptr;
    bool batchOpen_ = false;
    const Texture2D* lastTexture_ = nullptr; ///< Texture of the last call and its SDL texture.
    SDL_Texture* lastSdlTexture_ = nullptr;
    // The batch: the first vertexCount_ / indexCount_ entries. The vectors only grow, so a frame
    // reuses the room of the frames before it and appending never clears memory.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
    size_t vertexRoom_ = 0; ///< vertices_.size(), kept apart so appending needs no division.
    size_t indexRoom_ = 0;
    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;    ///< The SDL mode of blend_.
    SDL_BlendMode fallbackMode_ = SDL_BLENDMODE_BLEND; ///< Nearest standard mode when SDL refuses it.
    size_t drawCalls_ = 0;
    size_t triangles_ = 0;
};

} // namespace ov
