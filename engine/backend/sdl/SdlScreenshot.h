#pragma once
// Writing what an SDL renderer has drawn as a PNG.

#include <string>

struct SDL_Renderer;

namespace ov {

/// Reads the renderer's whole output and writes it to `path`; false with one log line on failure.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

} // namespace ov
