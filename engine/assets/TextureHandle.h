#pragma once
// The backend's side of a texture (decoded pixels, a GPU texture). Opaque to everything above
// the backend, which only passes it back to the backend's renderer.

namespace ov {

class TextureHandle {
public:
    virtual ~TextureHandle() = default;
};

} // namespace ov
