#pragma once
// What every SDL-based backend hands to the engine when it is installed: its renderer to the
// director, and the SDL picture loader and text rasteriser to the asset caches.

namespace ov {

class SdlRenderer;

/// Makes `renderer` the director's renderer and installs the SDL picture loader and text rasteriser.
void attachSdlServices(SdlRenderer* renderer);
/// Undoes attachSdlServices (the director keeps another renderer if it has been given one since).
void detachSdlServices(const SdlRenderer* renderer);

} // namespace ov
