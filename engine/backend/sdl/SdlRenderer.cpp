#include "backend/sdl/SdlRenderer.h"

#include "assets/Texture2D.h"
#include "backend/sdl/SdlTextureHandle.h"
#include "core/Log.h"

#include <algorithm>

namespace ov {
namespace {

std::vector<SdlRenderer*>& liveRenderers()
{
    static std::vector<SdlRenderer*> renderers;
    return renderers;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer)
{
    liveRenderers().push_back(this);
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
        if (found->second) SDL_DestroyTexture(found->second);
        renderer->textures_.erase(found);
    }
}

void SdlRenderer::beginFrame(const Color4B& clear)
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    scaleX_ = designSize_.width > 0 ? float(width) / designSize_.width : 1;
    scaleY_ = designSize_.height > 0 ? float(height) / designSize_.height : 1;
    outputHeight_ = float(height);
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
    batchTexture_ = nullptr;
    batchSdlTexture_ = nullptr;
    drawCalls_ = 0;
    triangles_ = 0;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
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

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                                const uint16_t* indices, size_t indexCount)
{
    if (!drawing_ || !vertices || !indices || vertexCount == 0 || indexCount < 3) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textureFor(texture);
        if (!sdlTexture) return;
    }
    if (batchOpen_ && sdlTexture != batchSdlTexture_) flush();
    batchOpen_ = true;
    batchTexture_ = texture;
    batchSdlTexture_ = sdlTexture;

    const int base = int(vertices_.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex out;
        out.position.x = v.position.x * scaleX_;
        out.position.y = outputHeight_ - v.position.y * scaleY_;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord.x = v.u;
        out.tex_coord.y = v.v;
        vertices_.push_back(out);
    }
    size_t whole = indexCount - indexCount % 3;
    for (size_t i = 0; i < whole; ++i) {
        // An index past the call's vertices is a caller's bug: draw the first vertex instead of
        // reading another call's.
        uint16_t index = indices[i] < vertexCount ? indices[i] : 0;
        indices_.push_back(base + index);
    }
}

void SdlRenderer::flush()
{
    if (!vertices_.empty() && !indices_.empty()) {
        SDL_RenderGeometry(renderer_, batchSdlTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++drawCalls_;
        triangles_ += indices_.size() / 3;
    }
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
}

} // namespace ov
