// The scene graph's transitions, the application slot and the launch, on the headless director.

#include "app/SceneFlow.h"
#include "app/ApplicationSlot.h"
#include "app/GameApplication.h"
#include "assets/FileUtils.h"
#include "core/Ref.h"
#include "runtime/Director.h"
#include "runtime/TransitionFade.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Remembers the colours of the untextured triangles of the last frame (the fade's colour layer).
class ColourRecorder final : public ov::Renderer {
public:
    bool isDrawing() const override { return true; }
    void drawTriangles(const ov::Texture2D* texture, const ov::Vertex* vertices, size_t count, const uint16_t*,
                       size_t) override
    {
        if (texture) return;
        for (size_t i = 0; i < count; ++i) colours.push_back(vertices[i].color);
    }
    /// True when some plain triangle had the colour `rgb` (any alpha above 0).
    bool saw(ov::Color3B rgb) const
    {
        for (const ov::Color4B& c : colours)
            if (c.r == rgb.r && c.g == rgb.g && c.b == rgb.b && c.a > 0) return true;
        return false;
    }
    // Only appended to here, so the colours of several frames pile up until a test clears them.
    std::vector<ov::Color4B> colours;
};

// Indexed by the numeric value of SceneId, so the order must follow the enum; SetUp registers the
// ids from 0 to Credits under these names.
const char* kSceneNames[] = {"MainMenu", "BoxSelection", "StageSelection", "Play", "HowToPlay", "Credits"};

// Gives each test a reset director and a SceneFlow with all six scenes registered, the menu first.
// Both are shared state that outlives a test, so TearDown clears them again.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director = ov::Director::getInstance();
        resetDirector();
        SceneFlow::clearScenes();
        SceneFlow::setFirstScene(SceneId::MainMenu);
        for (int id = 0; id <= static_cast<int>(SceneId::Credits); ++id)
            SceneFlow::registerScene(static_cast<SceneId>(id), [id] {
                // Runs when a change asks for the scene, after the loop has ended, which is why id
                // is captured by value. The name lets the tests tell which factory was used.
                ov::Scene* scene = ov::Scene::create();
                scene->setName(kSceneNames[id]);
                return scene;
            });
    }
    void TearDown() override
    {
        // The observer captures this fixture and the renderer is one of its members, while the
        // director lives on; both are unhooked before the reset so that nothing calls into a
        // destroyed fixture.
        director->setSceneChangeObserver(nullptr);
        director->setRenderer(nullptr);
        director->reset();
        SceneFlow::clearScenes();
    }

    /// A director without scenes that reports its scene changes and draws into the recorder.
    void resetDirector()
    {
        director->reset();
        director->setRenderer(&renderer);
        director->setSceneChangeObserver([this](ov::Scene* scene) { changes.push_back(scene->getName()); });
        changes.clear();
    }

    /// Runs a plain scene so that the next change is a replace.
    void runSomeScene()
    {
        ov::Scene* scene = ov::Scene::create();
        scene->setName("Before");
        director->runWithScene(scene);
        director->drawFrame(kFrame);
        // The change to "Before" is dropped, so a test finds only the changes it causes itself.
        changes.clear();
    }

    /// The fade that runs now (nullptr when none).
    ov::TransitionFade* fade() const { return dynamic_cast<ov::TransitionFade*>(director->getRunningScene()); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) director->drawFrame(kFrame);
    }

    ov::Director* director = nullptr;
    ColourRecorder renderer;
    std::vector<std::string> changes;
};

// Runs the table's changes from a plain scene and follows each fade: the reported target, the
// duration, the colour near the middle and the scene left running at the end.
TEST_F(SceneFlowTest, EveryChangeHasItsSceneFadeAndColour)
{
    struct Case {
        const char* change;
        std::function<bool()> call;
        const char* scene;
        float seconds;
        ov::Color3B colour;
    };
    const ov::Color3B white = ov::Color3B::white();
    // restartAfterLoss and toPlay lead to the same scene in the same time; only this colour tells
    // them apart.
    const ov::Color3B orange{255, 127, 0};
    const Case cases[] = {
        {"toMainMenu", SceneFlow::toMainMenu, "MainMenu", 0.8f, white},
        {"toBoxSelection", SceneFlow::toBoxSelection, "BoxSelection", 0.8f, white},
        {"toStageSelection", SceneFlow::toStageSelection, "StageSelection", 0.8f, white},
        {"toPlay", SceneFlow::toPlay, "Play", 0.8f, white},
        {"restartAfterLoss", SceneFlow::restartAfterLoss, "Play", 0.8f, orange},
        {"toHowToPlay", SceneFlow::toHowToPlay, "HowToPlay", 0.8f, white},
        {"toCredits", SceneFlow::toCredits, "Credits", 0.8f, white},
        {"creditsToHowToPlay", SceneFlow::creditsToHowToPlay, "HowToPlay", 0.5f, white},
        {"creditsToMainMenu", SceneFlow::creditsToMainMenu, "MainMenu", 0.5f, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        resetDirector();
        runSomeScene();
        EXPECT_TRUE(c.call());
        // One frame lets the fade become the running scene; the assertion then ends the test
        // before a null fade() could be dereferenced.
        frames(1);
        ASSERT_NE(fade(), nullptr);
        EXPECT_EQ(changes, std::vector<std::string>{c.scene});
        EXPECT_FLOAT_EQ(fade()->getDuration(), c.seconds);
        renderer.colours.clear();
        // At 0.8 seconds half the fade is 24 frames and the whole 48, so about 22 run here. The
        // recorder was cleared just before, so the colour must come from these frames.
        frames(static_cast<int>(c.seconds / 2 / kFrame) - 2); // close to full colour, before the swap
        EXPECT_TRUE(renderer.saw(c.colour));
        // A whole duration more, about 48 frames on top of 23, carries the fade past its end, so
        // the target itself must be running.
        frames(static_cast<int>(c.seconds / kFrame));
        ASSERT_NE(director->getRunningScene(), nullptr);
        EXPECT_EQ(director->getRunningScene()->getName(), c.scene);
    }
}

TEST_F(SceneFlowTest, MissingSceneLeavesTheRunningOne)
{
    runSomeScene();
    SceneFlow::clearScenes();
    SceneFlow::registerScene(SceneId::Credits, [] { return static_cast<ov::Scene*>(nullptr); });
    EXPECT_FALSE(SceneFlow::toPlay());    // no factory
    EXPECT_FALSE(SceneFlow::toCredits()); // a factory that makes nothing
    // Two frames give a change queued by mistake time to show up before the checks.
    frames(2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(director->getRunningScene()->getName(), "Before");
}

TEST_F(SceneFlowTest, FirstSceneFallsBackToTheMenu)
{
    SceneFlow::setFirstScene(SceneId::Play);
    SceneFlow::runFirstScene();
    EXPECT_EQ(changes, std::vector<std::string>{"Play"});

    resetDirector();
    // An empty factory replaces the one from SetUp. Play is still the chosen first scene, as
    // resetDirector leaves SceneFlow alone, so the menu can only come from the fallback.
    SceneFlow::registerScene(SceneId::Play, nullptr);
    SceneFlow::runFirstScene();
    EXPECT_EQ(changes, std::vector<std::string>{"MainMenu"});
}

TEST_F(SceneFlowTest, LaunchSetsUpTheDisplayAndFadesIntoTheMenu)
{
    // Launching must replace these values: with 1 and 1 set beforehand, the 2 and 1/60 checked
    // below cannot be left over from an earlier test.
    director->setContentScaleFactor(1);
    director->setAnimationInterval(1);
    GameApplication application;
    EXPECT_TRUE(application.launch());
    EXPECT_EQ(director->getVisibleSize().width, 480);
    EXPECT_EQ(director->getVisibleSize().height, 320);
    const std::vector<std::string>& paths = ov::FileUtils::getInstance()->getSearchPaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0] == "iPhoneHD" || paths[0] == "iPhoneHD/") << paths[0];
    EXPECT_EQ(director->getContentScaleFactor(), 2);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(changes, std::vector<std::string>{"MainMenu"});
    ASSERT_NE(fade(), nullptr);
    EXPECT_FLOAT_EQ(fade()->getDuration(), 0.8f);
    const ov::SurfaceAttributes surface = application.surfaceAttributes();
    EXPECT_EQ(std::vector<int>({surface.redBits, surface.greenBits, surface.blueBits, surface.alphaBits,
                                surface.depthBits, surface.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
    EXPECT_TRUE(application.launch());
    EXPECT_EQ(changes.size(), 1u) << "launching happens once";
}

TEST_F(SceneFlowTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt)
{
    GameApplication application;
    application.launch();
    application.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    application.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
}

/// An application that notes who holds the slot when it is deleted.
class NotingApplication final : public ov::Application {
public:
    explicit NotingApplication(std::vector<std::string>* notes, std::string name)
        : notes_(notes), name_(std::move(name))
    {}
    // Looks up the slot and the current application while being destroyed, so the note shows
    // whether the successor was already in place. A null pointer stays null through dynamic_cast
    // and is noted as "empty" or "none".
    ~NotingApplication() override
    {
        auto* holder = dynamic_cast<NotingApplication*>(ApplicationSlot::get());
        auto* current = dynamic_cast<NotingApplication*>(ov::Application::getInstance());
        notes_->push_back(name_ + " deleted; slot " + (holder ? holder->name_ : "empty") + ", current "
                          + (current ? current->name_ : "none"));
    }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::vector<std::string>* notes_;
    std::string name_;
};

// The new application must be installed before the old one is deleted: the first one's note has to
// name the second as both holder and current.
TEST(ApplicationSlotTest, SecondStartReplacesThenDeletesTheOld)
{
    std::vector<std::string> notes;
    ApplicationSlot::replace(std::make_unique<NotingApplication>(&notes, "first"));
    ApplicationSlot::replace(std::make_unique<NotingApplication>(&notes, "second"));
    EXPECT_EQ(notes, std::vector<std::string>{"first deleted; slot second, current second"});
    // Deletes the second application, which adds the second note. It must happen before notes goes
    // out of scope, because the destructor writes there through a plain pointer.
    ApplicationSlot::replace(nullptr);
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(ov::Application::getInstance(), nullptr);
}

} // namespace
