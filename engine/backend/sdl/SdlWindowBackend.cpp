#include "backend/sdl/SdlWindowBackend.h"

#include "assets/TextureCache.h"
#include "backend/InputSink.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlScreenshot.h"
#include "backend/sdl/SdlServices.h"
#include "backend/sdl/SdlTextRasterizer.h"
#include "backend/sdl/SdlTextureLoader.h"
#include "core/Log.h"
#include "runtime/Director.h"
#include "scene/Scene.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef OVINDO_HAS_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>

namespace ov {
namespace {
/// The single touch the mouse stands for.
constexpr int kMouseTouchId = 0;
/// The one touch a touch screen's first finger stands for (the game plays with one finger).
constexpr int kFingerTouchId = 1;
/// SDL's video drivers that open no window anyone sees.
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

bool isInvisibleDriver(const std::string& driver)
{
    for (const char* invisible : kInvisibleDrivers) {
        if (SDL_strcasecmp(driver.c_str(), invisible) == 0) return true;
    }
    return false;
}

/// True when SDL_VIDEODRIVER (one name or a comma-separated list) names `driver`.
bool driverRequested(const std::string& driver)
{
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (!wanted) return false;
    std::string list(wanted);
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (SDL_strcasecmp(list.substr(start, comma - start).c_str(), driver.c_str()) == 0) return true;
        start = comma + 1;
    }
    return false;
}
} // namespace

SdlWindowBackend::SdlWindowBackend(Options options) : options_(std::move(options)) {}

SdlWindowBackend::~SdlWindowBackend() { uninstall(); }

bool SdlWindowBackend::displayAvailable(std::string* reason)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason) *reason = SDL_GetError();
        return false;
    }
    bool ok = SDL_GetNumVideoDisplays() > 0;
    if (!ok && reason) *reason = "no display found";
    // When no display answers, SDL falls back on a driver that shows nothing: a window there
    // would be a game nobody sees, holding the data folder. Only SDL_VIDEODRIVER may ask for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ok && driver && isInvisibleDriver(driver) && !driverRequested(driver)) {
        ok = false;
        if (reason) *reason = std::string("no display answers; SDL offers only its invisible '") + driver + "' driver";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

bool SdlWindowBackend::install()
{
    if (installed_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("window: cannot start video: %s", SDL_GetError());
        return false;
    }
    // The window opens as a window and then fills the screen when asked: so its place as a window
    // is known, and the whole screen is reached the same way with or without a window manager.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options_.x && options_.y) {
        // A place remembered from another desktop may lie off every display of this one.
        const SDL_Rect wanted{*options_.x, *options_.y, options_.width, options_.height};
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect display;
            if (SDL_GetDisplayBounds(d, &display) == 0 && SDL_HasIntersection(&wanted, &display)) {
                x = *options_.x;
                y = *options_.y;
                break;
            }
        }
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), x, y, options_.width, options_.height, flags);
    if (!window_) {
        log("window: cannot open a window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    fullscreen_ = false;
    keepShape_ = options_.keepShape;
    windowed_ = {x == SDL_WINDOWPOS_CENTERED ? 0 : x, y == SDL_WINDOWPOS_CENTERED ? 0 : y, options_.width, options_.height};
    noteWindowedPlace();
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        log("window: cannot create a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    renderer_->setKeepShape(keepShape_);
    if (options_.fullscreen) setFullscreen(true);
    attachSdlServices(renderer_.get());
    // Controllers are welcome but not needed: the game plays by mouse and keys without them.
    // Those already plugged in are announced as added by the first events.
    controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersReady_) log("window: no game controllers: %s", SDL_GetError());
    installed_ = true;
    return true;
}

void SdlWindowBackend::uninstall()
{
    if (!installed_) return;
    installed_ = false;
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
    controllers_.clear();
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersReady_ = false;
    detachSdlServices(renderer_.get());
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowBackend::pumpEvents()
{
    if (!installed_) return false;
    Size design = Director::getInstance()->getVisibleSize();
    auto toDesign = [&](int x, int y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return windowToDesign(float(x), float(y), w, h, design, keepShape_);
    };
    InputSink* input = inputSink();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                noteWindowedPlace();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                notifyBackground();
            } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN
                        || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                       && minimised_) {
                minimised_ = false;
                notifyForeground();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                mouseDown_ = false;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                Vec2 at = toDesign(x, y);
                if (input) input->touchCancel(kMouseTouchId, at.x, at.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports a finger as the mouse; the finger itself is handled above.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                Vec2 at = toDesign(event.button.x, event.button.y);
                if (input) input->touchDown(kMouseTouchId, at.x, at.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            if (mouseDown_ && input) {
                Vec2 at = toDesign(event.motion.x, event.motion.y);
                input->touchMove(kMouseTouchId, at.x, at.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Vec2 at = toDesign(event.button.x, event.button.y);
                if (input) input->touchUp(kMouseTouchId, at.x, at.y);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) {
                toggleFullscreen();
            } else if (input) {
                input->keyDown(SDL_GetKeyName(event.key.keysym.sym));
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_F11 && input) input->keyUp(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_CONTROLLERDEVICEADDED: openController(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button));
                name && input) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    input->padButtonDown(name);
                else
                    input->padButtonUp(name);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(event.caxis.axis));
                name && input) {
                input->padAxis(name, std::clamp(float(event.caxis.value) / float(SDL_JOYSTICK_AXIS_MAX), -1.0f, 1.0f));
            }
            break;
        default: break;
        }
    }
    return true;
}

void SdlWindowBackend::handleFinger(const SDL_TouchFingerEvent& finger)
{
    InputSink* input = inputSink();
    if (!input) return;
    // The finger's place comes as a share of the window's width and height.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 at = windowToDesign(finger.x * float(w), finger.y * float(h), w, h,
                                   Director::getInstance()->getVisibleSize(), keepShape_);
    if (finger.type == SDL_FINGERDOWN) {
        if (fingerDown_) return; // only the first finger plays
        fingerDown_ = true;
        finger_ = finger.fingerId;
        input->touchDown(kFingerTouchId, at.x, at.y);
        return;
    }
    if (!fingerDown_ || finger.fingerId != finger_) return;
    if (finger.type == SDL_FINGERMOTION) {
        input->touchMove(kFingerTouchId, at.x, at.y);
    } else {
        fingerDown_ = false;
        input->touchUp(kFingerTouchId, at.x, at.y);
    }
}

void SdlWindowBackend::openController(int deviceIndex)
{
    if (!controllersReady_ || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log("window: cannot open game controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    for (SDL_GameController* open : controllers_) {
        if (open == controller) { // SDL hands out one object per device; it counts the opens
            SDL_GameControllerClose(controller);
            return;
        }
    }
    controllers_.push_back(controller);
}

void SdlWindowBackend::closeController(int instanceId)
{
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instanceId) {
            // What the controller held goes with it: its buttons come up and its sticks rest, so
            // a piece it was moving stays where it is.
            if (InputSink* input = inputSink()) {
                for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
                    const auto button = SDL_GameControllerButton(b);
                    if (!SDL_GameControllerGetButton(*it, button)) continue;
                    if (const char* name = SDL_GameControllerGetStringForButton(button)) input->padButtonUp(name);
                }
                for (SDL_GameControllerAxis axis : {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY}) {
                    if (const char* name = SDL_GameControllerGetStringForAxis(axis)) input->padAxis(name, 0);
                }
            }
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            return;
        }
    }
}

void SdlWindowBackend::toggleFullscreen() { setFullscreen(!fullscreen_); }

bool SdlWindowBackend::hasWindowManager() const
{
#ifdef OVINDO_HAS_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        // A running window manager names its check window on the root window.
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &left, &data);
        const bool found = status == Success && type == XA_WINDOW && count == 1;
        if (data) XFree(data);
        return found;
    }
#endif
    return true; // elsewhere the desktop always carries out a fullscreen request
}

void SdlWindowBackend::setFullscreen(bool fullscreen)
{
    if (!window_ || fullscreen == fullscreen_) return;
    if (fullscreen) noteWindowedPlace();
    if (!hasWindowManager()) {
        // Nobody to carry out a fullscreen request: SDL would believe the window fills the screen
        // while it keeps its size, the picture cropped and the clicks beside it. The window itself
        // covers the display, without its frame, and comes back to its place after.
        if (fullscreen) {
            SDL_Rect display{0, 0, windowed_.width, windowed_.height};
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        } else {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
        fullscreen_ = fullscreen;
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("window: cannot switch fullscreen: %s", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    if (!fullscreen) {
        // Without a window manager nobody gives the window its size back: it would stay as large
        // as the screen, partly off it, its picture cropped and its clicks beside the picture.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

void SdlWindowBackend::setKeepShape(bool keepShape)
{
    keepShape_ = keepShape;
    if (renderer_) renderer_->setKeepShape(keepShape);
}

void SdlWindowBackend::noteWindowedPlace()
{
    if (!window_ || fullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

SdlWindowBackend::Place SdlWindowBackend::windowedPlace() const { return windowed_; }

void SdlWindowBackend::beginFrame()
{
    if (!renderer_) return;
    // Set on every frame, so a change in the director's visible size takes effect with the next
    // one.
    renderer_->setDesignSize(Director::getInstance()->getVisibleSize());
    renderer_->beginFrame();
}

void SdlWindowBackend::endFrame()
{
    if (!renderer_) return;
    // Drawing still held by the renderer has to reach SDL before the frame is presented.
    renderer_->flush();
    SDL_RenderPresent(sdlRenderer_);
}

Renderer* SdlWindowBackend::renderer() { return renderer_.get(); }

bool SdlWindowBackend::saveScreenshot(const std::string& path)
{
    if (!renderer_) return false;
    Scene* scene = Director::getInstance()->getRunningScene();
    beginFrame();
    if (scene) {
        Node::resetVisitOrder();
        scene->visit(*renderer_, AffineTransform::identity(), false);
    }
    renderer_->flush();
    // The whole window, bars and all, as the player sees it.
    SDL_RenderSetViewport(sdlRenderer_, nullptr);
    return saveRendererPng(sdlRenderer_, path);
}

} // namespace ov
