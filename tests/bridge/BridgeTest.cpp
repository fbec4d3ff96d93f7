// The host bridge in-process: the ad wrappers against the desktop backend, the video result on
// its way into the running scene, the host's sound switch, and the toast.

#include "Toast.h"
#include "app/SingletonGameState.h"
#include "bridge/HintVideoState.h"
#include "bridge/LInApp_Android.h"
#include "bridge/VideoResult.h"
#include "bridge/__Platform.h"
#include "core/Log.h"
#include "entry/HostCallbacks.h"
#include "platform/AudioEngine.h"
#include "platform/DesktopNativeBackend.h"
#include "platform/Device.h"
#include "platform/NativeInterface.h"
#include "platform/RecordingAudioBackend.h"
#include "runtime/Director.h"
#include "runtime/Event.h"
#include "runtime/EventDispatcher.h"
#include "runtime/EventListener.h"
#include "scene/DrawNode.h"
#include "scene/LabelTTF.h"
#include "scene/Layer.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One step of game time; it must match the 60 frames per second that framesIn() counts with.
constexpr float kFrame = 1.0f / 60.0f;

/// Frames in `seconds` of game time.
int framesIn(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

// Puts a desktop backend behind the native interface. Tests offer() the host methods they want
// found, call the wrappers, then compare calls and log.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto desktop = std::make_unique<ov::DesktopNativeBackend>();
        // Kept before the move so that offer() can still register methods once the interface owns
        // the backend.
        host = desktop.get();
        ov::NativeInterface::getInstance()->setBackend(std::move(desktop));
        ov::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override
    {
        // The sink and the registered host methods capture this fixture, so both are detached
        // before it is destroyed.
        ov::setLogSink(nullptr);
        ov::NativeInterface::getInstance()->setBackend(nullptr);
    }

    /// Registers a host method that notes "METHOD [ARG]" when called.
    void offer(const std::string& className, const std::string& method, const std::string& signature)
    {
        // The method name is captured by copy because the handler runs after offer() has returned.
        host->registerStaticMethod(className, method, signature,
                                   [this, method](const std::vector<ov::NativeArgument>& args) {
                                       std::string call = method;
                                       // Only int arguments are noted, so showChartBoostAd(-1)
                                       // becomes "showChartBoostAd -1" and a call without
                                       // arguments is the bare name.
                                       for (const ov::NativeArgument& arg : args)
                                           if (const int* value = std::get_if<int>(&arg))
                                               call += " " + std::to_string(*value);
                                       calls.push_back(call);
                                   });
    }

    ov::DesktopNativeBackend* host = nullptr; // owned by the native interface
    std::vector<std::string> calls;
    std::vector<std::string> log;
};

TEST_F(HostBridgeTest, WrappersCallTheHostMethodsWithTheirSignatures)
{
    offer("ads/AdsMgr", "showVideo", "()V");
    offer("ads/AdsMgr", "showInterstitial", "()V");
    offer("com/tavel/ovindo/Ovindo", "showChartBoostAd", "(I)V");
    __Platform::showVideoAd();
    __Platform::showInterstitialAd();
    LInApp_Android::showChartBoostAd(-1);
    EXPECT_EQ(calls, (std::vector<std::string>{"showVideo", "showInterstitial", "showChartBoostAd -1"}));
    // Three calls leave two lines, as the interstitial wrapper logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"jni:我找到方法了", "showChartBoostAd方法调用结束"}));
}

TEST_F(HostBridgeTest, WithoutTheHostMethodsNothingHappens)
{
    // Methods of the right names but other signatures are not the ones the game calls.
    offer("ads/AdsMgr", "showVideo", "(I)V");
    offer("com/tavel/ovindo/Ovindo", "showChartBoostAd", "()V");
    __Platform::showVideoAd();
    __Platform::showInterstitialAd();
    LInApp_Android::showChartBoostAd(-1);
    // With no backend at all the wrappers act as they do for a method that is not found, and log
    // the same two lines again.
    ov::NativeInterface::getInstance()->setBackend(nullptr);
    __Platform::showVideoAd();
    LInApp_Android::showChartBoostAd(-1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"jni:没有找到函数", "showChartBoostAd方法调用结束", "jni:没有找到函数",
                                             "showChartBoostAd方法调用结束"}));
}

/// A running scene with one layer, on the headless director.
class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director = ov::Director::getInstance();
        director->reset();
        scene = ov::Scene::create();
        layer = ov::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        // One frame is drawn here so that each test starts with a scene that has already been
        // through a frame.
        director->drawFrame(kFrame);
    }
    void TearDown() override
    {
        // A renderer set by a test is a local of its body and is gone by now, so the director must
        // drop the pointer before it draws again.
        director->setRenderer(nullptr);
        director->reset();
        ov::Device::clearLanguageOverride();
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) director->drawFrame(kFrame);
    }
    /// Records the codes "NOTIFICATION_VIDEO_CLOSE" brings to a listener on `node`.
    void listenOn(ov::Node* node, std::vector<std::string>* codes)
    {
        // The listener keeps the pointer, so the vector must live as long as events can still
        // arrive.
        auto* listener = ov::EventListenerCustom::create(VideoResult::kEventName, [codes](ov::EventCustom* event) {
            const std::optional<int> code = VideoResult::codeOf(event);
            codes->push_back(code ? std::to_string(*code) : "none");
        });
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    ov::Director* director = nullptr;
    ov::Scene* scene = nullptr;
    ov::Layer* layer = nullptr;
};

TEST_F(RunningSceneTest, VideoResultReachesTheRunningSceneAtOnce)
{
    std::vector<std::string> received;
    std::vector<std::string> offStage;
    listenOn(layer, &received);
    ov::Layer* elsewhere = ov::Layer::create(); // not in the running scene
    listenOn(elsewhere, &offStage);
    // Codes pass through unchanged, even those without a meaning of their own such as 5 and
    // INT_MIN.
    for (int code : {1, 0, -1, 5, INT_MIN}) HostCallbacks::videoCompleted(code);
    // An event without data carries no code, which the listener records as "none".
    director->getEventDispatcher()->dispatchCustomEvent(VideoResult::kEventName, nullptr);
    // No frame is drawn between sending and checking, so delivery has to happen within the call
    // itself.
    EXPECT_EQ(received, (std::vector<std::string>{"1", "0", "-1", "5", std::to_string(INT_MIN), "none"}));
    EXPECT_TRUE(offStage.empty());
}

TEST_F(RunningSceneTest, SoundStatusOneResumesAnyOtherPauses)
{
    auto recorder = std::make_unique<ov::RecordingAudioBackend>();
    ov::AudioEngine::setBackend(std::move(recorder));
    const int music = ov::AudioEngine::play2d("menuBg.mp3", true);
    struct Case {
        int status;
        ov::AudioState expected;
    };
    // The order matters because one track runs through all the cases. Each 1 follows a pause, so
    // Playing proves a resume; INT_MAX follows 2 and checks that a paused track stays paused.
    const Case cases[] = {
        {0, ov::AudioState::Paused},  {1, ov::AudioState::Playing},      {-1, ov::AudioState::Paused},
        {1, ov::AudioState::Playing}, {2, ov::AudioState::Paused},       {INT_MAX, ov::AudioState::Paused},
        {1, ov::AudioState::Playing}, {INT_MIN, ov::AudioState::Paused}, {1, ov::AudioState::Playing}};
    for (const Case& c : cases) {
        HostCallbacks::soundStatusChange(c.status);
        EXPECT_EQ(ov::AudioEngine::getState(music), c.expected) << "status " << c.status;
    }
}

TEST_F(RunningSceneTest, ExitGameEndsTheDirector)
{
    HostCallbacks::exitGame();
    // The end is checked after one more frame, not straight after the call.
    frames(1);
    EXPECT_TRUE(director->hasEnded());
}

/// Remembers the plain colours drawn in the last frame.
class PanelRecorder final : public ov::Renderer {
public:
    bool isDrawing() const override { return true; }
    // Only untextured triangles are kept. Colours pile up over frames, so a test clears the list
    // before the frame it wants to look at.
    void drawTriangles(const ov::Texture2D* texture, const ov::Vertex* vertices, size_t count, const uint16_t*,
                       size_t) override
    {
        if (!texture)
            for (size_t i = 0; i < count; ++i) colours.push_back(vertices[i].color);
    }
    bool saw(ov::Color4B wanted) const
    {
        for (const ov::Color4B& c : colours)
            if (c == wanted) return true;
        return false;
    }
    std::vector<ov::Color4B> colours;
};

TEST_F(RunningSceneTest, ToastTextAndPanelFollowTheCode)
{
    struct Case {
        int code;
        ov::LanguageType language;
        std::string text;
        ov::Color4B panel;
    };
    const Case cases[] = {
        {1, ov::LanguageType::English, "Reward Granted", {40, 180, 80, 230}},
        {0, ov::LanguageType::English, "Failed", {200, 60, 50, 230}},
        {-1, ov::LanguageType::English, "No Ads", {90, 90, 90, 230}},
        {1, ov::LanguageType::Chinese, "奖励已到账", {40, 180, 80, 230}},
        {0, ov::LanguageType::Chinese, "播放失败", {200, 60, 50, 230}},
        {-1, ov::LanguageType::Chinese, "暂无广告", {90, 90, 90, 230}},
    };
    PanelRecorder renderer;
    director->setRenderer(&renderer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The language is set before the toast is made, since the text is read back right after
        // the call.
        ov::Device::setLanguageOverride(c.language);
        hintVideoState(c.code);
        // The toast is looked up before any frame is drawn, so hintVideoState() must add it to the
        // scene at once.
        ov::Node* toast = toasttest::toastIn(scene);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toasttest::toastText(scene), c.text);
        frames(framesIn(0.3));
        // Drops the colours of the fade-in. After 0.3 s the toast is fully opaque, so the panel is
        // drawn with its own alpha of 230.
        renderer.colours.clear();
        frames(1);
        EXPECT_TRUE(renderer.saw(c.panel));
        // 18 + 1 + 120 frames make 139, one more than the 138 of a 2.3 s life, so the toast is
        // gone before the next case adds its own.
        frames(framesIn(2.0));
        EXPECT_EQ(toasttest::toastIn(scene), nullptr);
    }
}

// An unknown code still adds a toast node, but without words and with nothing except fully
// transparent colours. The recorder is not cleared, so the fade-in frames are checked too.
TEST_F(RunningSceneTest, UnknownCodeShowsNothingVisible)
{
    PanelRecorder renderer;
    director->setRenderer(&renderer);
    hintVideoState(5);
    ov::Node* toast = toasttest::toastIn(scene);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toasttest::toastText(scene), "");
    frames(framesIn(0.5));
    for (const ov::Color4B& c : renderer.colours)
        EXPECT_EQ(c.a, 0) << "visible colour " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST_F(RunningSceneTest, ToastRisesTwentyPointsFadesInAndLivesTwoPointThreeSeconds)
{
    hintVideoState(1);
    ov::Node* toast = toasttest::toastIn(scene);
    ASSERT_NE(toast, nullptr);
    // The scene lets go of the toast when it is removed; this reference keeps it valid for the
    // getParent() check afterwards and is given back at the end.
    toast->retain();
    EXPECT_EQ(toast->getPosition(), ov::Vec2(240, 240 - 20));
    EXPECT_EQ(toast->getOpacity(), 0);
    // Cascading makes the label fade together with the panel.
    EXPECT_TRUE(toast->isCascadeOpacityEnabled());
    frames(framesIn(0.3));
    EXPECT_EQ(toast->getPosition(), ov::Vec2(240, 240));
    EXPECT_EQ(toast->getOpacity(), 255);
    frames(framesIn(1.5));
    EXPECT_EQ(toast->getOpacity(), 255);
    // 18 + 90 + 29 frames make 137, the last one before 2.3 s; the single frame that follows is
    // number 138, on which the toast leaves.
    frames(framesIn(0.5) - 1);
    EXPECT_NE(toast->getParent(), nullptr) << "still there just before 2.3 s";
    frames(1);
    EXPECT_EQ(toast->getParent(), nullptr) << "gone at 2.3 s";
    toast->release();
}

// The toast is added to a scene that is already paused, and its fade-in must still reach full
// opacity in 0.3 s.
TEST_F(RunningSceneTest, ToastRunsInAPausedScene)
{
    scene->pause();
    layer->pause();
    hintVideoState(0);
    ov::Node* toast = toasttest::toastIn(scene);
    ASSERT_NE(toast, nullptr);
    frames(framesIn(0.3));
    EXPECT_EQ(toast->getOpacity(), 255);
}

TEST_F(RunningSceneTest, TwoResultsGiveTwoToasts)
{
    hintVideoState(1);
    hintVideoState(1);
    int toasts = 0;
    // Each match adds 1, so two panels at the toast's z order give 2: a second result does not
    // replace the first toast.
    for (ov::Node* child : scene->getChildren()) toasts += child->getLocalZOrder() == bridge::kToastZOrder;
    EXPECT_EQ(toasts, 2);
}

// A plain TEST without the fixture, as SetUp would start a scene. After reset() none is running,
// and both calls must return without creating one.
TEST(NoSceneTest, ToastWithoutARunningSceneIsDropped)
{
    ov::Director::getInstance()->reset();
    hintVideoState(1);
    HostCallbacks::videoCompleted(1);
    EXPECT_EQ(ov::Director::getInstance()->getRunningScene(), nullptr);
}

} // namespace
