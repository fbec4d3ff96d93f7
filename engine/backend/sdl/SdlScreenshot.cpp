#include "backend/sdl/SdlScreenshot.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace ov {

namespace {

/// An SDL stream that gathers what is written into `bytes` (the stream's data pointer).
SDL_RWops* memorySink(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("a screenshot is written in one go"); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* sink = static_cast<std::string*>(self->hidden.unknown.data1);
        sink->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Writes `bytes` to `path` in full; false with `why` set (the file is then removed). Every write
/// and the close are checked: a full disk shows at any of them.
bool writeWhole(const std::string& path, const std::string& bytes, std::string& why)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    bool ok = true;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing could be written";
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(path.c_str());
    return ok;
}

} // namespace

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path)
{
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        log("screenshot: no picture to write to \"%s\"", path.c_str());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        log("screenshot: %s", SDL_GetError());
        return false;
    }
    // The picture is made in memory and then written by us, so that no failed write goes unseen.
    std::string png;
    std::string why;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_RWops* sink = ok ? memorySink(png) : nullptr;
    ok = sink && IMG_SavePNG_RW(shot, sink, 1) == 0 && !png.empty();
    SDL_FreeSurface(shot);
    if (!ok) {
        log("screenshot: cannot make the picture for \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    if (!writeWhole(path, png, why)) {
        log("screenshot: cannot write \"%s\": %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

} // namespace ov
