#include "backend/sdl/SdlRenderer.h"

#include "backend/sdl/SdlInput.h"

#include "assets/Texture2D.h"
#include "backend/sdl/SdlTextureHandle.h"
#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace ov {
namespace {

/// The shape of a sprite's call: four corners, two triangles (0, 1, 2) and (2, 1, 3).
constexpr size_t kQuadVertices = 4;
constexpr size_t kQuadIndices = 6;
/// A quad split around its centre vertex: four triangles.
constexpr size_t kSplitQuadIndices = 12;

/// The SDL factor of a GL blend factor; false for a number that is not one.
bool sdlFactor(int gl, SDL_BlendFactor& out)
{
    switch (gl) {
    case kBlendZero: out = SDL_BLENDFACTOR_ZERO; return true;
    case kBlendOne: out = SDL_BLENDFACTOR_ONE; return true;
    case kBlendSrcColor: out = SDL_BLENDFACTOR_SRC_COLOR; return true;
    case kBlendOneMinusSrcColor: out = SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR; return true;
    case kBlendSrcAlpha: out = SDL_BLENDFACTOR_SRC_ALPHA; return true;
    case kBlendOneMinusSrcAlpha: out = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA; return true;
    case kBlendDstAlpha: out = SDL_BLENDFACTOR_DST_ALPHA; return true;
    case kBlendOneMinusDstAlpha: out = SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA; return true;
    case kBlendDstColor: out = SDL_BLENDFACTOR_DST_COLOR; return true;
    case kBlendOneMinusDstColor: out = SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR; return true;
    default: return false;
    }
}

/// The standard SDL mode closest to `blend`: light added, colour multiplied, copied or blended;
/// `exact` tells whether it is the same blend.
SDL_BlendMode standardMode(const BlendFunc& blend, bool& exact)
{
    struct Standard {
        BlendFunc blend;
        SDL_BlendMode mode;
    };
    static constexpr Standard kStandard[] = {
        {BlendFunc::alpha(), SDL_BLENDMODE_BLEND},
        {BlendFunc::additive(), SDL_BLENDMODE_ADD},
        {{kBlendDstColor, kBlendZero}, SDL_BLENDMODE_MOD},
        {{kBlendDstColor, kBlendOneMinusSrcAlpha}, SDL_BLENDMODE_MUL},
        {{kBlendOne, kBlendZero}, SDL_BLENDMODE_NONE},
    };
    exact = true;
    for (const Standard& standard : kStandard) {
        if (standard.blend == blend) return standard.mode;
    }
    exact = false;
    if (blend.destination == kBlendOne) return SDL_BLENDMODE_ADD;
    if (blend.source == kBlendDstColor) return SDL_BLENDMODE_MUL;
    return SDL_BLENDMODE_BLEND;
}

std::vector<SdlRenderer*>& liveRenderers()
{
    static std::vector<SdlRenderer*> renderers;
    return renderers;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer)
{
    liveRenderers().push_back(this);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer()
{
    auto& live = liveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& entry : textures_) {
        if (entry.second) SDL_DestroyTexture(entry.second);
    }
}

void SdlRenderer::textureRetired(uint64_t id)
{
    for (SdlRenderer* renderer : liveRenderers()) {
        auto found = renderer->textures_.find(id);
        if (found == renderer->textures_.end()) continue;
        if (renderer->batchSdlTexture_ == found->second && found->second) renderer->flush();
        renderer->lastTexture_ = nullptr;
        renderer->lastSdlTexture_ = nullptr;
        if (found->second) SDL_DestroyTexture(found->second);
        renderer->textures_.erase(found);
    }
}

void SdlRenderer::beginFrame(const Color4B& clear)
{
    int width = 0, height = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The whole window is cleared (the bars, when the picture keeps its shape), then the picture
    // is drawn into its area.
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    if (keepShape_) {
        const PictureArea area = pictureArea(width, height, designSize_, true);
        const SDL_Rect picture{int(std::lround(area.x)), int(std::lround(area.y)), int(std::lround(area.width)),
                               int(std::lround(area.height))};
        SDL_RenderSetViewport(renderer_, &picture);
        width = picture.w;
        height = picture.h;
    }
    scaleX_ = designSize_.width > 0 ? float(width) / designSize_.width : 1;
    scaleY_ = designSize_.height > 0 ? float(height) / designSize_.height : 1;
    outputHeight_ = float(height);
    vertexCount_ = 0;
    indexCount_ = 0;
    batchOpen_ = false;
    batchTexture_ = nullptr;
    batchSdlTexture_ = nullptr;
    lastTexture_ = nullptr; // a texture object may have been replaced at the same address
    lastSdlTexture_ = nullptr;
    blend_ = BlendFunc::alpha();
    blendMode_ = fallbackMode_ = SDL_BLENDMODE_BLEND;
    drawCalls_ = 0;
    triangles_ = 0;
}

SDL_Texture* SdlRenderer::textureFor(const Texture2D* texture)
{
    auto* handle = dynamic_cast<SdlTextureHandle*>(texture->getHandle());
    if (!handle) return nullptr; // a size-only texture has nothing to show
    auto found = textures_.find(handle->id());
    if (found != textures_.end()) return found->second;
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, handle->surface());
    if (made) {
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    } else {
        log("renderer: cannot upload \"%s\": %s", texture->getPath().c_str(), SDL_GetError());
    }
    textures_.emplace(handle->id(), made); // a failed upload is not retried every frame
    return made;
}

inline bool SdlRenderer::enterBatch(const Texture2D* texture, SDL_Texture*& sdlTexture)
{
    sdlTexture = nullptr;
    if (texture) {
        // Consecutive sprites of one atlas skip the texture look-up.
        if (texture == lastTexture_) {
            sdlTexture = lastSdlTexture_;
        } else {
            sdlTexture = textureFor(texture);
            lastTexture_ = texture;
            lastSdlTexture_ = sdlTexture;
        }
        if (!sdlTexture) return false;
    }
    if (batchOpen_ && sdlTexture != batchSdlTexture_) flush();
    batchOpen_ = true;
    batchTexture_ = texture;
    batchSdlTexture_ = sdlTexture;
    return true;
}

inline int SdlRenderer::appendVertices(size_t count)
{
    const size_t first = vertexCount_;
    vertexCount_ += count;
    if (vertexCount_ > vertexRoom_) {
        vertices_.resize(std::max(vertexCount_, vertexRoom_ * 2));
        vertexRoom_ = vertices_.size();
    }
    return int(first);
}

inline int* SdlRenderer::appendIndices(size_t count)
{
    const size_t first = indexCount_;
    indexCount_ += count;
    if (indexCount_ > indexRoom_) {
        indices_.resize(std::max(indexCount_, indexRoom_ * 2));
        indexRoom_ = indices_.size();
    }
    return indices_.data() + first;
}

inline bool SdlRenderer::quarterTurned(const SDL_Vertex& a, const SDL_Vertex& b)
{
    float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
    float du = b.tex_coord.x - a.tex_coord.x, dv = b.tex_coord.y - a.tex_coord.y;
    bool upright = dx == 0 || dy == 0;
    bool swapped = (dy == 0 && dv != 0) || (dx == 0 && du != 0);
    return upright && swapped;
}

void SdlRenderer::splitQuad(int base)
{
    // SDL's software renderer draws two triangles forming an upright rectangle as a plain
    // (possibly mirrored) copy, which loses a quarter turn between the picture and the rectangle
    // (rotated atlas frames, nodes turned by 90°). A centre vertex keeps such a quad from looking
    // like a rectangle.
    const int c = appendVertices(1);
    SDL_Vertex& centre = vertices_[size_t(c)];
    centre = vertices_[size_t(base)];
    centre.position.x = centre.tex_coord.x = centre.position.y = centre.tex_coord.y = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = vertices_[size_t(base + i)];
        centre.position.x += v.position.x / 4;
        centre.position.y += v.position.y / 4;
        centre.tex_coord.x += v.tex_coord.x / 4;
        centre.tex_coord.y += v.tex_coord.y / 4;
    }
    // Around the rim: bottom left, bottom right, top right, top left.
    const int rim[5] = {0, 1, 3, 2, 0};
    int* out = appendIndices(kSplitQuadIndices);
    for (int i = 0; i < 4; ++i) {
        out[3 * i] = c;
        out[3 * i + 1] = base + rim[i];
        out[3 * i + 2] = base + rim[i + 1];
    }
}

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount)
{
    if (!drawing_ || !vertices || !indices || vertexCount == 0 || indexCount < 3) return;
    SDL_Texture* sdlTexture = nullptr;
    if (!enterBatch(texture, sdlTexture)) return;

    const int base = appendVertices(vertexCount);
    SDL_Vertex* out = vertices_.data() + base;
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        out[i].position.x = v.position.x * scaleX_;
        out[i].position.y = outputHeight_ - v.position.y * scaleY_;
        out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord.x = v.u;
        out[i].tex_coord.y = v.v;
    }
    if (software_ && texture && vertexCount == kQuadVertices && indexCount == kQuadIndices
        && quarterTurned(vertices_[size_t(base)], vertices_[size_t(base) + 1])) {
        splitQuad(base);
        return;
    }
    const size_t whole = indexCount - indexCount % 3;
    int* outIndex = appendIndices(whole);
    for (size_t i = 0; i < whole; ++i) {
        // An index past the call's vertices is a caller's bug: draw the first vertex instead of
        // reading another call's.
        outIndex[i] = base + (indices[i] < vertexCount ? indices[i] : 0);
    }
}

void SdlRenderer::drawQuad(const Texture2D* texture, const AffineTransform& nodeToWorld, const QuadCorner* corners,
                           const Color4B& color)
{
    if (!drawing_ || !corners) return;
    SDL_Texture* sdlTexture = nullptr;
    if (!enterBatch(texture, sdlTexture)) return;

    // The output scale folded into the transform once; the flip stays per vertex so that each
    // coordinate is the one drawTriangles() would make from the world position.
    const float a = nodeToWorld.a * scaleX_, c = nodeToWorld.c * scaleX_, tx = nodeToWorld.tx * scaleX_;
    const float b = nodeToWorld.b * scaleY_, d = nodeToWorld.d * scaleY_, ty = nodeToWorld.ty * scaleY_;
    const float height = outputHeight_;
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    const bool textured = texture != nullptr;
    // Everything is read before the first store: the stores could otherwise alias the corners
    // and this object's fields.
    SDL_Vertex quad[kQuadVertices];
    for (size_t i = 0; i < kQuadVertices; ++i) {
        const float x = corners[i].position.x, y = corners[i].position.y;
        quad[i].position.x = a * x + c * y + tx;
        quad[i].position.y = height - (b * x + d * y + ty);
        quad[i].color = tint;
        quad[i].tex_coord.x = corners[i].u;
        quad[i].tex_coord.y = corners[i].v;
    }
    const bool split = software_ && textured && quarterTurned(quad[0], quad[1]);
    const int base = appendVertices(kQuadVertices);
    std::copy(quad, quad + kQuadVertices, vertices_.data() + base);
    if (split) {
        splitQuad(base);
        return;
    }
    int* out = appendIndices(kQuadIndices);
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base + 2;
    out[4] = base + 1;
    out[5] = base + 3;
}

void SdlRenderer::setBlendFunc(const BlendFunc& blend)
{
    if (blend == blend_) return;
    if (batchOpen_) flush();
    blend_ = blend;
    bool exact = false;
    fallbackMode_ = standardMode(blend, exact);
    blendMode_ = fallbackMode_;
    SDL_BlendFactor source, destination;
    if (!exact && !software_ && sdlFactor(blend.source, source) && sdlFactor(blend.destination, destination)) {
        // Alpha is kept as ordinary blending keeps it.
        blendMode_ = SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
}

void SdlRenderer::applyBlend()
{
    // A texture is shared by every batch that draws it, so each batch sets its own mode.
    if (batchSdlTexture_) {
        if (SDL_SetTextureBlendMode(batchSdlTexture_, blendMode_) != 0)
            SDL_SetTextureBlendMode(batchSdlTexture_, fallbackMode_);
    } else if (SDL_SetRenderDrawBlendMode(renderer_, blendMode_) != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, fallbackMode_);
    }
}

void SdlRenderer::flush()
{
    if (vertexCount_ > 0 && indexCount_ > 0) {
        applyBlend();
        SDL_RenderGeometry(renderer_, batchSdlTexture_, vertices_.data(), int(vertexCount_), indices_.data(),
                           int(indexCount_));
        ++drawCalls_;
        triangles_ += indexCount_ / 3;
    }
    vertexCount_ = 0;
    indexCount_ = 0;
    batchOpen_ = false;
}

} // namespace ov
