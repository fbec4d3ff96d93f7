// The whole way from the first screen into level 1 in a window on the X display, by mouse: the
// game itself (its entry, as the desktop host drives it) in a window backend, with the clicks put
// into SDL's queue as the X server would, so the window's own handling of the mouse is what runs.

#include "WindowTestSupport.h"

#include "backend/sdl/SdlWindowBackend.h"
#include "desktop/EntryInput.h"
#include "entry/GameEntry.h"
#include "menus/AllStageScene.h"
#include "menus/Intro.h"
#include "menus/MenuScene.h"
#include "menus/OptionsScene.h"
#include "menus/StageScene.h"
#include "play/CoverScene.h"

#include "assets/FileUtils.h"
#include "core/Ref.h"
#include "platform/SettingsStore.h"
#include "runtime/Director.h"
#include "runtime/TransitionFade.h"
#include "scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace ov::test {
namespace {

/// The window, pixels: not the design area's shape, so the clicks go through the stretch.
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
/// Longest wait for a screen, in frames: the first menu's loading (5 s) and a fade, with room.
constexpr int kMostFrames = 8 * 60;

class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->addResourceRoot(OVINDO_RESOURCE_ROOT);
        SettingsStore::getInstance()->open(scratch_.path("data"));
        SdlWindowBackend::Options options;
        options.width = kWindowWidth;
        options.height = kWindowHeight;
        backend_ = std::make_unique<SdlWindowBackend>(options);
        ASSERT_TRUE(backend_->install());
        game_ = createGameEntry();
        input_ = std::make_unique<EntryInput>(*game_);
        backend_->setInputSink(input_.get());
        game_->start(GameLaunchOptions{});
    }
    void TearDown() override
    {
        if (backend_) backend_->setInputSink(nullptr);
        input_.reset();
        game_.reset();
        Director::getInstance()->reset();
        AutoreleasePool::instance().drain();
        if (backend_) backend_->uninstall();
        backend_.reset();
    }

    void frame()
    {
        ASSERT_TRUE(backend_->pumpEvents());
        backend_->beginFrame();
        game_->update(kFrameDelta);
        game_->draw();
        backend_->endFrame();
    }

    /// The layer of the running scene once no fade runs, as `T`.
    template <class T> T* screen() const
    {
        Scene* running = Director::getInstance()->getRunningScene();
        if (!running || dynamic_cast<TransitionFade*>(running) || running->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(running->getChildren().front());
    }
    /// Runs frames until the screen `T` shows and `ready` holds for it; false when it does not.
    template <class T> bool waitFor(bool (*ready)(T*) = nullptr)
    {
        for (int i = 0; i < kMostFrames; ++i) {
            T* layer = screen<T>();
            if (layer && (!ready || ready(layer))) return true;
            frame();
            if (HasFatalFailure()) return false;
        }
        return false;
    }

    /// A left click at `at` in design points, where the stretched window shows it.
    void click(const Vec2& at)
    {
        const int x = static_cast<int>(at.x * kWindowWidth / Director::kDesignWidth);
        const int y = static_cast<int>((Director::kDesignHeight - at.y) * kWindowHeight / Director::kDesignHeight);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(backend_->sdlWindow());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        frame();
    }

    /// The key `key` pressed and released in the window.
    void press(SDL_Keycode key)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(backend_->sdlWindow());
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        frame();
    }

    ScratchDir scratch_;
    std::unique_ptr<SdlWindowBackend> backend_;
    std::unique_ptr<GameEntry> game_;
    std::unique_ptr<EntryInput> input_;
};

TEST_F(MenuWindowTest, FromTheFirstScreenIntoLevelOneByMouse)
{
    // The menu is ready once its loading has built the menu of buttons.
    ASSERT_TRUE(
        waitFor<MenuScene>([](MenuScene* menu) { return menu->getChildByTag(MenuScene::kMenuTag) != nullptr; }));
    click({240, MenuScene::kPlayButtonY});
    ASSERT_TRUE(waitFor<AllStageScene>());
    click({240, 160}); // box 1
    ASSERT_TRUE(waitFor<StageScene>());
    click({StageScene::kFirstColumnX, StageScene::kFirstRowY}); // stage 1
    ASSERT_TRUE(waitFor<Intro>());
    click({240, 160}); // the picture itself leads nowhere before the first level
    click({Intro::kEnterX, Intro::kEnterY});
    ASSERT_TRUE(waitFor<CoverScene>());
}

// Keys go the same way as the mouse: Escape is the Back key of the box selection.
TEST_F(MenuWindowTest, EscapeLeadsBackFromTheBoxes)
{
    ASSERT_TRUE(
        waitFor<MenuScene>([](MenuScene* menu) { return menu->getChildByTag(MenuScene::kMenuTag) != nullptr; }));
    click({240, MenuScene::kPlayButtonY});
    ASSERT_TRUE(waitFor<AllStageScene>());
    press(SDLK_ESCAPE);
    ASSERT_TRUE(waitFor<MenuScene>());
}

// A game controller (SDL's virtual one, plugged in while the game runs) drives the menus: `a`
// presses the focused play button, the d-pad moves the focus, `b` goes back; unplugged, it leaves
// nothing held.
TEST_F(MenuWindowTest, AGameControllerDrivesTheMenus)
{
    ASSERT_TRUE(
        waitFor<MenuScene>([](MenuScene* menu) { return menu->getChildByTag(MenuScene::kMenuTag) != nullptr; }));
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    for (int i = 0; i < 3; ++i) frame(); // the window finds it and opens it as a controller
    auto push = [&](SDL_GameControllerButton button) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED), 0);
        frame();
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED), 0);
        frame();
    };
    push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitFor<AllStageScene>());
    push(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(waitFor<MenuScene>());
    push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); // onto the options button
    push(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(waitFor<OptionsScene>());
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED), 0);
    frame();
    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_NE(screen<OptionsScene>(), nullptr);
}

} // namespace
} // namespace ov::test
