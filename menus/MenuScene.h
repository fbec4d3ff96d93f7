#pragma once
// The main menu, the game's first scene and its home screen. The first visit in a process shows
// the loading picture with its bar for 5 s while it loads the sprite-frame atlases and the stored
// game record; every later visit builds itself at once. The finished screen shows the title scene
// (weather, the turning shine and the sun, the cloud, the title picture, the dancing egg and the
// two rocking characters), the bubble counter with its turning bubble, the pulsing play button,
// the about button, the total score, and a cross over the sound or music switch that is off.
// Play leads to the box selection, About to the credits; Back ends the game.

#include "core/RefPtr.h"
#include "scene/Layer.h"

#include <vector>

namespace ov {
class EventCustom;
class EventListenerCustom;
class LabelBMFont;
class MenuItem;
class Node;
class ProgressTimer;
class Ref;
class Scene;
} // namespace ov

class MenuScene final : public ov::Layer {
public:
    /// Tag of the loading picture (and the bar's first step).
    static constexpr int kLoadingTag = 0;
    /// Tag of the menu of buttons.
    static constexpr int kMenuTag = 2;
    /// Tags of the crosses over the sound and the music switch.
    static constexpr int kSoundOffTag = 6;
    static constexpr int kMusicOffTag = 7;
    /// Tag of the bubble counter.
    static constexpr int kBubbleCountTag = 13;
    /// The loading steps: 0 to kLastStep, one every kStepSeconds.
    static constexpr int kLastStep = 100;
    static constexpr float kStepSeconds = 0.05f;
    /// The steps that do something: the atlases, the stored game record, the title scene, the menu.
    static constexpr int kAtlasStep = 30;
    static constexpr int kGameInfoStep = 60;
    static constexpr int kTitleStep = 90;
    static constexpr int kMenuStep = 100;
    /// Where the buttons stand, in points.
    static constexpr float kPlayButtonY = 110.0f;
    static constexpr float kAboutButtonX = 464.0f;
    static constexpr float kAboutButtonY = 305.0f;
    /// The options button, just under the about button.
    static constexpr float kOptionsButtonX = 464.0f;
    static constexpr float kOptionsButtonY = 262.0f;
    /// Where the egg of the title stands between its dances, in points (it stands further right
    /// beside the Chinese title).
    static constexpr float kEggHomeX = 214.0f;
    static constexpr float kEggHomeXChinese = 236.0f;
    static constexpr float kEggHomeY = 244.0f;
    /// The egg's dance starts over from its home after this many seconds, once.
    static constexpr float kEggResetSeconds = 10.0f;

    /// A new scene holding one new menu layer.
    static ov::Scene* scene();
    /// An autoreleased menu layer, or nullptr when the layer cannot be built.
    static MenuScene* create();
    bool init() override;

    /// Whether the loading bar has run in this process (it runs once).
    static bool isMenuLoaded();
    /// Makes the next visit load again, as the first of a process does (tests, benchmarks).
    static void forgetMenuLoaded();

    /// The first visit's loading picture and bar, which drives the build steps.
    void loading();
    /// One step of the bar: runs the step named by the bar's tag and names the next (removes the
    /// bar after the last).
    void loadingMove(ov::ProgressTimer* progressBar);
    /// One build step; only kAtlasStep, kGameInfoStep, kTitleStep and kMenuStep do something.
    void gameInit(int step);
    /// The bubble counter and bubble, the buttons, the total score and the switch crosses.
    void createMenu();

    /// The play button: "click.mp3", then the box selection.
    void play(ov::Ref* sender);
    /// The about button: "click.mp3", then the credits.
    void about(ov::Ref* sender);
    /// The options button: "click.mp3", then the options.
    void options(ov::Ref* sender);
    /// Back closes the bubble offer when it is open, else ends the game through the director;
    /// other keys do nothing here (the focus takes the arrows and Enter).
    void onKeyReleased(ov::KeyCode key, ov::Event* event) override;

    // --- antivirus bubbles ------------------------------------------------------------------------
    /// The bubble button: the offer of a bubble for a rewarded video opens over the menu.
    void showBuyDialog(ov::Ref* sender);
    /// A video button of the offer: asks the host for a rewarded video; the offer stays open.
    void buyBubble(ov::Ref* sender);
    /// The offer's close button: it closes and the counter shows the bubbles owned.
    void closeBuyBubble(ov::Ref* sender);
    /// One bubble granted: it is stored and flies from the middle of the screen onto the counter.
    void buyCallBack();
    /// The flying bubble has landed: the counter shows the new count (`dt` unused).
    void delayChangeBubbleCount(float dt);

    /// The visible size, taken at init.
    ov::Size winSize;
    /// Shows the bubbles owned ("%d"); a child of this layer (not owned here), none until the
    /// menu step.
    ov::LabelBMFont* bubbleCountLabel = nullptr;

private:
    MenuScene() = default;
    template <class T, class... Args> friend T* ov::createAutoreleased(Args&&...);

    /// Fills the bar by one percent every kStepSeconds, one loadingMove after each.
    void runLoadingBar(ov::ProgressTimer* progressBar);
    /// The title scene of kTitleStep.
    void addTitleScene();
    /// The menu of kMenuStep: background, score caption, createMenu(), the menu music.
    void addMenu();
    /// The buttons the menu holds, in order. Every button of the main menu is made here.
    std::vector<ov::MenuItem*> createMenuItems();
    /// The dancing egg at `home`, with its one reset after kEggResetSeconds.
    void addEgg(const ov::Vec2& home);
    /// Enables or disables the menu of buttons.
    void setButtonsEnabled(bool enabled);
    /// The answer to a rewarded video: a bubble for each completed one, a toast for every result.
    void onVideoClosed(ov::EventCustom* event);

    /// The play button, where the keyboard focus starts (a child of the menu; not owned here).
    ov::MenuItem* playButton_ = nullptr;
    /// The video-result listener (retained while registered).
    ov::RefPtr<ov::EventListenerCustom> videoListener_;
};
