// The desktop window on a real X display (a virtual one, Xvfb, in the test run): the picture fills
// the window whatever its size, also after a resize; the left mouse button is the single touch in
// design points; keys and controller buttons and axes are handed on by name; minimise and restore
// are background and foreground. Input is put into SDL's queue as the X server would, so the backend's own handling
// of each event is what runs.

#include "WindowTestSupport.h"

#include "backend/InputSink.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlWindowBackend.h"
#include "runtime/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ov::test {
namespace {

/// One frame of the fixed clock, seconds.
constexpr float kFrame = 1.0f / 60.0f;
/// The design area (the director's default).
constexpr float kDesignWidth = Director::kDesignWidth;
constexpr float kDesignHeight = Director::kDesignHeight;
/// Frames run after opening, so that the window's own first events (shown, exposed, the pointer
/// entering) are handled before a test puts its events in.
constexpr int kSettleFrames = 3;
/// How long a test waits for the X server to carry out a resize, in milliseconds (it is
/// asynchronous), and how often it looks.
constexpr int kResizeWaitMs = 3000;
constexpr int kResizePollMs = 10;

/// The four quarters of the design area, each in its own colour.
struct Quarter {
    Vec2 centre;     ///< Design points.
    uint32_t colour; ///< 0xRRGGBBAA.
};
constexpr Quarter kQuarters[] = {
    {{120, 80}, kRed},     // bottom left
    {{360, 80}, kGreen},   // bottom right
    {{120, 240}, kBlue},   // top left
    {{360, 240}, kYellow}, // top right
};

Color4B colour4B(uint32_t rgba)
{
    return {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

/// What reached the game: one line per touch or key event, e.g. "began 0 120,240".
using Log = std::vector<std::string>;

std::string point(const Vec2& p)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", double(p.x), double(p.y));
    return text;
}

/// Writes down what the backend hands on, one line an event.
class LoggingInput final : public InputSink {
public:
    explicit LoggingInput(Log& log) : log_(log) {}
    void touchDown(int id, float x, float y) override { note("began", id, x, y); }
    void touchMove(int id, float x, float y) override { note("moved", id, x, y); }
    void touchUp(int id, float x, float y) override { note("ended", id, x, y); }
    void touchCancel(int id, float x, float y) override { note("cancelled", id, x, y); }
    void keyDown(const std::string& name) override { log_.push_back("keydown " + name); }
    void keyUp(const std::string& name) override { log_.push_back("keyup " + name); }
    void padButtonDown(const std::string& name) override { log_.push_back("paddown " + name); }
    void padButtonUp(const std::string& name) override { log_.push_back("padup " + name); }
    void padAxis(const std::string& name, float value) override
    {
        char text[64];
        std::snprintf(text, sizeof text, "axis %s %g", name.c_str(), double(value));
        log_.push_back(text);
    }

private:
    void note(const char* phase, int id, float x, float y)
    {
        log_.push_back(std::string(phase) + " " + std::to_string(id) + " " + point(Vec2(x, y)));
    }
    Log& log_;
};

class WindowBackendTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Director::getInstance()->reset();
        AutoreleasePool::instance().drain();
        if (backend_) backend_->uninstall();
        backend_.reset();
    }

    /// Opens a `width` × `height` window running the four-quarter scene, with listeners that
    /// write what reaches the game into log_, and runs a few frames.
    void open(int width, int height)
    {
        SdlWindowBackend::Options options;
        options.width = width;
        options.height = height;
        backend_ = std::make_unique<SdlWindowBackend>(options);
        ASSERT_TRUE(backend_->install());
        backend_->setBackgroundCallback([this] { log_.push_back("background"); });
        backend_->setForegroundCallback([this] { log_.push_back("foreground"); });

        Scene* scene = Scene::create();
        for (const Quarter& q : kQuarters) {
            LayerColor* layer = LayerColor::create(colour4B(q.colour), kDesignWidth / 2, kDesignHeight / 2);
            layer->setPosition(q.centre.x - kDesignWidth / 4, q.centre.y - kDesignHeight / 4);
            scene->addChild(layer);
        }
        Director::getInstance()->runWithScene(scene);
        backend_->setInputSink(&input_);

        for (int i = 0; i < kSettleFrames; ++i) ASSERT_TRUE(frame());
        log_.clear();
    }

    /// One frame as the host runs it; false once the window was closed.
    bool frame()
    {
        if (!backend_->pumpEvents()) return false;
        backend_->beginFrame();
        Director::getInstance()->drawFrame(kFrame);
        backend_->endFrame();
        return true;
    }

    /// The size SDL draws into now.
    std::pair<int, int> outputSize() const
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(backend_->sdlWindow()), &w, &h);
        return {w, h};
    }

    /// Runs frames until the output is `width` × `height` (the X server resizes asynchronously);
    /// false when it does not get there in time.
    bool waitForOutputSize(int width, int height)
    {
        for (int waited = 0; waited < kResizeWaitMs; waited += kResizePollMs) {
            if (!frame()) return false;
            // The renderer takes the new size from the resize event, which may come after the
            // window's size is read back as new.
            SDL_Rect viewport;
            SDL_RenderGetViewport(SDL_GetRenderer(backend_->sdlWindow()), &viewport);
            if (outputSize() == std::make_pair(width, height) && viewport.w == width && viewport.h == height) {
                return true;
            }
            SDL_Delay(kResizePollMs);
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(backend_->sdlWindow(), &w, &h);
        SDL_Rect viewport;
        SDL_RenderGetViewport(SDL_GetRenderer(backend_->sdlWindow()), &viewport);
        ADD_FAILURE() << "window " << w << "x" << h << ", output " << outputSize().first << "x" << outputSize().second
                      << ", viewport " << viewport.w << "x" << viewport.h;
        return false;
    }

    /// The window's picture as the backend's screenshot writes it.
    Picture shot()
    {
        const std::string path = scratch_.path("shot.png");
        EXPECT_TRUE(backend_->saveScreenshot(path));
        return Picture::load(path);
    }

    Uint32 windowId() const { return SDL_GetWindowID(backend_->sdlWindow()); }

    void pushButton(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowId();
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void pushMotion(int x, int y, Uint32 buttons)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId();
        event.motion.state = buttons;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false)
    {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void pushWindowEvent(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId();
        event.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    /// Checks that each quarter of the design area shows its colour where the exact fit puts it
    /// in a `width` × `height` picture, and that the picture reaches every edge of it.
    static void expectQuartersFill(const Picture& picture, int width, int height)
    {
        ASSERT_EQ(picture.width(), width);
        ASSERT_EQ(picture.height(), height);
        for (const Quarter& q : kQuarters) {
            int x = int(q.centre.x * float(width) / kDesignWidth);
            int y = int((kDesignHeight - q.centre.y) * float(height) / kDesignHeight);
            EXPECT_TRUE(near(picture.at(x, y), q.colour)) << std::hex << picture.at(x, y) << " at " << x << "," << y;
        }
        // The corner pixels: top left is the blue quarter's, bottom right the green one's.
        EXPECT_TRUE(near(picture.at(0, 0), kBlue)) << std::hex << picture.at(0, 0);
        EXPECT_TRUE(near(picture.at(width - 1, height - 1), kGreen)) << std::hex << picture.at(width - 1, height - 1);
        EXPECT_TRUE(near(picture.at(width - 1, 0), kYellow)) << std::hex << picture.at(width - 1, 0);
        EXPECT_TRUE(near(picture.at(0, height - 1), kRed)) << std::hex << picture.at(0, height - 1);
    }

    void pushPadButton(Uint32 type, SDL_GameControllerButton button)
    {
        SDL_Event event{};
        event.type = type;
        event.cbutton.button = Uint8(button);
        event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    /// A touch screen's finger `id` at (x, y), shares of the window's width and height.
    void pushFinger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.pressure = 1;
        event.tfinger.windowID = windowId();
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void pushPadAxis(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = Uint8(axis);
        event.caxis.value = value;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    ScratchDir scratch_;
    std::unique_ptr<SdlWindowBackend> backend_;
    Log log_;
    LoggingInput input_{log_};
};

TEST_F(WindowBackendTest, TheDesignAreaFillsWindowsOfEveryShape)
{
    struct Case {
        int width, height;
    };
    const Case cases[] = {{960, 640}, {800, 600}, {300, 100}, {200, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        EXPECT_EQ(outputSize(), std::make_pair(c.width, c.height));
        expectQuartersFill(shot(), c.width, c.height);
        TearDown();
    }
}

TEST_F(WindowBackendTest, AResizeIsFollowedByThePictureAndTheTouches)
{
    open(800, 600);
    struct Case {
        int width, height;
    };
    const Case cases[] = {{300, 100}, {1000, 700}, {480, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(backend_->sdlWindow(), c.width, c.height);
        ASSERT_TRUE(waitForOutputSize(c.width, c.height));
        expectQuartersFill(shot(), c.width, c.height);

        // A tap in the middle of the top-left quarter lands there in design points.
        log_.clear();
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.width / 4, c.height / 4);
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.width / 4, c.height / 4);
        ASSERT_TRUE(frame());
        const Vec2 p =
            windowToDesign(float(c.width / 4), float(c.height / 4), c.width, c.height, {kDesignWidth, kDesignHeight});
        EXPECT_NEAR(p.x, 120, 2);
        EXPECT_NEAR(p.y, 240, 2);
        EXPECT_EQ(log_, (Log{"began 0 " + point(p), "ended 0 " + point(p)}));
    }
}

TEST_F(WindowBackendTest, WithTheShapeKeptTheBarsStayEmptyAndAClickLandsOnTheDesignPointUnderIt)
{
    struct Case {
        int width, height;
    };
    const Case cases[] = {{960, 640}, {1200, 700}, {1280, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        backend_->setKeepShape(true);
        ASSERT_TRUE(frame());
        // The design area, 3:2, as large as fits and in the middle.
        const float scale = std::min(float(c.width) / kDesignWidth, float(c.height) / kDesignHeight);
        const float left = (float(c.width) - kDesignWidth * scale) / 2;
        const float top = (float(c.height) - kDesignHeight * scale) / 2;
        const Picture picture = shot();
        for (const Vec2& design : {Vec2(120, 80), Vec2(360, 240), Vec2(12, 300)}) {
            log_.clear();
            const int x = int(std::lround(left + design.x * scale));
            const int y = int(std::lround(top + (kDesignHeight - design.y) * scale));
            pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
            pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
            ASSERT_TRUE(frame());
            ASSERT_EQ(log_.size(), 2u);
            float gotX = 0, gotY = 0;
            ASSERT_EQ(std::sscanf(log_[0].c_str(), "began 0 %f,%f", &gotX, &gotY), 2) << log_[0];
            EXPECT_NEAR(gotX, design.x, 1.0f / scale + 0.01f);
            EXPECT_NEAR(gotY, design.y, 1.0f / scale + 0.01f);
        }
        if (c.width * kDesignHeight > c.height * kDesignWidth) {
            // Wider than 3:2: bars at the sides, black, and the picture's own colours inside them.
            EXPECT_EQ(picture.at(1, c.height / 2) >> 8, 0u) << std::hex << picture.at(1, c.height / 2); // RGB of RGBA
            EXPECT_TRUE(near(picture.at(int(left) + 4, 4), kBlue)) << std::hex << picture.at(int(left) + 4, 4);
        }
        TearDown();
    }
}

TEST_F(WindowBackendTest, TheLeftMouseButtonIsTheSingleTouchInDesignPoints)
{
    open(800, 600); // 5/3 window pixels a design point across, 15/8 down
    struct Input {
        enum Kind { Down, Move, Up } kind;
        Uint8 button;
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        Log expected;
    };
    const Case cases[] = {
        {"a drag",
         {{Input::Down, SDL_BUTTON_LEFT, 200, 150}, {Input::Move, 0, 400, 300}, {Input::Up, SDL_BUTTON_LEFT, 600, 450}},
         {"began 0 120,240", "moved 0 240,160", "ended 0 360,80"}},
        {"the corners of the window",
         {{Input::Down, SDL_BUTTON_LEFT, 0, 0}, {Input::Up, SDL_BUTTON_LEFT, 800, 600}},
         {"began 0 0,320", "ended 0 480,0"}},
        {"other buttons are no touch",
         {{Input::Down, SDL_BUTTON_RIGHT, 100, 100},
          {Input::Up, SDL_BUTTON_RIGHT, 100, 100},
          {Input::Down, SDL_BUTTON_MIDDLE, 100, 100},
          {Input::Up, SDL_BUTTON_MIDDLE, 100, 100}},
         {}},
        {"moving without the button is no touch",
         {{Input::Move, 0, 100, 100}, {Input::Up, SDL_BUTTON_LEFT, 100, 100}},
         {}},
        {"a second press while down is the same touch",
         {{Input::Down, SDL_BUTTON_LEFT, 200, 150},
          {Input::Down, SDL_BUTTON_LEFT, 400, 300},
          {Input::Down, SDL_BUTTON_RIGHT, 400, 300},
          {Input::Up, SDL_BUTTON_RIGHT, 400, 300},
          {Input::Up, SDL_BUTTON_LEFT, 400, 300},
          {Input::Up, SDL_BUTTON_LEFT, 400, 300}},
         {"began 0 120,240", "ended 0 240,160"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        for (const Input& e : c.inputs) {
            switch (e.kind) {
            case Input::Down: pushButton(SDL_MOUSEBUTTONDOWN, e.button, e.x, e.y); break;
            case Input::Up: pushButton(SDL_MOUSEBUTTONUP, e.button, e.x, e.y); break;
            case Input::Move: pushMotion(e.x, e.y, SDL_BUTTON_LMASK); break;
            }
        }
        ASSERT_TRUE(frame());
        EXPECT_EQ(log_, c.expected);
    }
}

TEST_F(WindowBackendTest, TheFirstFingerOnATouchScreenIsTheTouch)
{
    open(800, 600);
    pushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 8, 0.75f, 0.75f); // a second finger plays no part
    pushFinger(SDL_FINGERMOTION, 8, 0.5f, 0.5f);
    pushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 7, 0.75f, 0.75f);
    // SDL's stand-in mouse for the same finger is no second touch.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.windowID = windowId();
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 200;
    mouse.button.y = 150;
    ASSERT_EQ(SDL_PushEvent(&mouse), 1);
    pushFinger(SDL_FINGERDOWN, 8, 0.75f, 0.75f); // the next touch may be any finger
    ASSERT_TRUE(frame());
    EXPECT_EQ(log_, (Log{"began 1 120,240", "moved 1 240,160", "ended 1 360,80", "began 1 360,80"}));
}

TEST_F(WindowBackendTest, LosingTheFocusWhilePressedCancelsTheTouch)
{
    open(800, 600);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 150);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 150); // released elsewhere: no touch any more
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);              // nothing pressed: nothing to cancel
    ASSERT_TRUE(frame());
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[0], "began 0 120,240");
    EXPECT_EQ(log_[1].rfind("cancelled 0 ", 0), 0u) << log_[1]; // where the pointer is now
}

TEST_F(WindowBackendTest, KeysAreHandedOnByName)
{
    open(480, 320);
    const SDL_Keycode keys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_LEFT, SDLK_a};
    for (SDL_Keycode key : keys) {
        const std::string name = SDL_GetKeyName(key);
        SCOPED_TRACE(name);
        log_.clear();
        pushKey(SDL_KEYDOWN, key);
        pushKey(SDL_KEYDOWN, key, true); // the key held: its repeats are no new presses
        pushKey(SDL_KEYUP, key);
        ASSERT_TRUE(frame());
        EXPECT_EQ(log_, (Log{"keydown " + name, "keyup " + name}));
    }
}

TEST_F(WindowBackendTest, ControllerButtonsAndAxesAreHandedOnByName)
{
    open(480, 320);
    pushPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    pushPadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    pushPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pushPadAxis(SDL_CONTROLLER_AXIS_LEFTX, 16384);
    pushPadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768); // one step further than the other way
    pushPadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    ASSERT_TRUE(frame());
    EXPECT_EQ(log_, (Log{"paddown a", "padup a", "paddown dpleft", "axis leftx 0.500015", "axis lefty -1",
                         "axis righttrigger 1"}));
}

TEST_F(WindowBackendTest, F11SwitchesToTheWholeScreenAndBack)
{
    // The virtual display runs no window manager: the window itself covers the display, and the
    // picture follows it there and back.
    open(480, 320);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    pushKey(SDL_KEYDOWN, SDLK_F11);
    pushKey(SDL_KEYUP, SDLK_F11);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(backend_->isFullscreen());
    EXPECT_FALSE(backend_->hasWindowManager());
    ASSERT_TRUE(waitForOutputSize(display.w, display.h));
    expectQuartersFill(shot(), display.w, display.h);

    pushKey(SDL_KEYDOWN, SDLK_F11);
    pushKey(SDL_KEYDOWN, SDLK_F11, true); // held: no second switch
    pushKey(SDL_KEYUP, SDLK_F11);
    ASSERT_TRUE(frame());
    EXPECT_FALSE(backend_->isFullscreen());
    ASSERT_TRUE(waitForOutputSize(480, 320));
    EXPECT_EQ(log_, Log{}); // F11 is the window's, not the game's
}

TEST_F(WindowBackendTest, MinimiseAndRestoreAreBackgroundAndForeground)
{
    open(480, 320);
    struct Case {
        const char* name;
        std::vector<Uint8> events;
        Log expected;
    };
    const Case cases[] = {
        {"minimise, restore", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"background", "foreground"}},
        {"each once",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
          SDL_WINDOWEVENT_RESTORED},
         {"background", "foreground"}},
        {"restored by maximising",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
         {"background", "foreground"}},
        {"shown without being minimised",
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        for (Uint8 e : c.events) pushWindowEvent(e);
        ASSERT_TRUE(frame());
        EXPECT_EQ(log_, c.expected);
    }
}

TEST_F(WindowBackendTest, ClosingTheWindowEndsTheLoop)
{
    open(480, 320);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(frame());
}

} // namespace
} // namespace ov::test
