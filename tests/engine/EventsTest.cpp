// Touch dispatch order and swallowing, menus, keyboard and custom events, listener lifetime.

#include "EngineTest.h"

#include "runtime/EventDispatcher.h"
#include "runtime/InputNames.h"
#include "scene/Menu.h"

#include <cmath>
#include <string>
#include <vector>

namespace ov::test {
namespace {

/// A full-screen layer that records the touches it gets in a shared log.
class RecordingLayer final : public Layer {
public:
    static RecordingLayer* create(std::string name, std::vector<std::string>* log, bool claim)
    {
        return createAutoreleased<RecordingLayer>(std::move(name), log, claim);
    }
    // The log is borrowed. It belongs to the fixture, whose TearDown resets the director before
    // the log itself is destroyed.
    RecordingLayer(std::string name, std::vector<std::string>* log, bool claim)
        : name_(std::move(name)), log_(log), claim_(claim)
    {}
    bool init() override
    {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch* touch, Event*) override
    {
        log_->push_back(name_ + " began");
        where = touch->getLocation();
        // True claims the touch, and its moves and end then come here too. After false the layer
        // hears no more of that touch, so a declining layer logs only "began".
        return claim_;
    }
    void onTouchMoved(Touch* touch, Event*) override
    {
        log_->push_back(name_ + " moved");
        where = touch->getLocation();
    }
    void onTouchEnded(Touch* touch, Event*) override
    {
        log_->push_back(name_ + " ended");
        where = touch->getLocation();
    }
    /// Where the last touch it saw was.
    Vec2 where;
    void onKeyReleased(KeyCode key, Event*) override
    {
        // Keys are logged by number, so the expected texts depend on the values of KeyCode: Back
        // gives 6 and Left gives 26. Presses are not logged.
        log_->push_back(name_ + " key " + std::to_string(static_cast<int>(key)));
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
    bool claim_;
};

/// A plain item of 40 × 40 points centred on `centre`.
MenuItem* squareItem(Vec2 centre, std::vector<std::string>* log, const std::string& name)
{
    // The name is captured by value because the call-back outlives this function's reference
    // parameter.
    MenuItem* item = MenuItem::create([log, name](Ref*) { log->push_back(name + " activated"); });
    // Half the size to each side of the centre: an item at (100, 100) covers 80 to 120 on both
    // axes, so (110, 95) hits it and (150, 150) misses.
    item->setContentSize({40, 40});
    item->setPosition(centre);
    return item;
}

class EventsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        back = RecordingLayer::create("back", &log, true);
        front = RecordingLayer::create("front", &log, false);
        // The higher z puts `front` before `back` in the order of touch dispatch, and the menu, as
        // a child of `front`, comes before both.
        scene->addChild(back, 0);
        scene->addChild(front, 1);
        item = squareItem({100, 100}, &log, "play");
        disabled = squareItem({200, 100}, &log, "locked");
        disabled->setEnabled(false);
        // The null pointer ends the variable argument list and must stay last.
        menu = Menu::create(item, disabled, nullptr);
        front->addChild(menu);
        // This frame visits the tree once, which gives the nodes their place in the drawing order
        // before the first touch.
        frames(1);
    }
    void tap(Vec2 p)
    {
        loop.tap(p);
        frames(1);
    }

    std::vector<std::string> log;
    RecordingLayer* back = nullptr;
    RecordingLayer* front = nullptr;
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    MenuItem* disabled = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(EventsTest, FrontMostFirstAndTheClaimingListenerSwallows)
{
    tap({300, 300}); // no item there: the menu declines, the front layer looks and declines
    EXPECT_EQ(log, (Log{"front began", "back began", "back ended"}));
    log.clear();
    tap({100, 100}); // the menu is in front of both layers and swallows
    EXPECT_EQ(log, (Log{"play activated"}));
}

// A disabled item and a disabled menu differ: the item still uses up the touch, so no layer behind
// logs it, while the menu lets touches through even over its enabled item.
TEST_F(EventsTest, ADisabledItemSwallowsTheTouchAndDoesNothing)
{
    tap({200, 100});
    EXPECT_TRUE(log.empty());
    menu->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(log, (Log{"front began", "back began", "back ended"}));
}

TEST_F(EventsTest, MenuSelectionFollowsTheFinger)
{
    loop.touchBegan(0, {100, 100});
    EXPECT_TRUE(item->isSelected());
    loop.touchMoved(0, {150, 150});
    EXPECT_FALSE(item->isSelected());
    // Sliding back on selects the item again, because the menu keeps following the touch it
    // claimed. Activation waits for the end of the touch and happens once.
    loop.touchMoved(0, {110, 95});
    EXPECT_TRUE(item->isSelected());
    loop.touchEnded(0, {110, 95});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(log, (Log{"play activated"}));
    log.clear();
    // Ending off the item activates nothing.
    loop.touchBegan(0, {100, 100});
    loop.touchMoved(0, {300, 300});
    loop.touchEnded(0, {300, 300});
    EXPECT_TRUE(log.empty());
}

// The menu's own visible flag is untouched; hiding its parent is enough to stop it. The hidden
// layer itself still hears the touch, as "front began" shows.
TEST_F(EventsTest, AHiddenMenuTakesNoTouches)
{
    front->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(log, (Log{"front began", "back began", "back ended"}));
}

TEST_F(EventsTest, TheCallBackGetsTheItemAsSender)
{
    Ref* sender = nullptr;
    item->setCallback([&](Ref* s) { sender = s; });
    tap({100, 100});
    EXPECT_EQ(sender, item);
}

TEST_F(EventsTest, ListenersOfRemovedNodesNeverFire)
{
    // Removal drops the parent's reference and the tap below runs a frame, which would free the
    // layer. This reference keeps it until the scene holds it again, when release() gives it back.
    back->retain();
    back->removeFromParent(false); // not running: silent, but it keeps its listener
    tap({300, 300});
    EXPECT_EQ(log, (Log{"front began"}));
    log.clear();
    scene->addChild(back, 0);
    back->release();
    tap({300, 300});
    EXPECT_EQ(log, (Log{"front began", "back began", "back ended"}));
    log.clear();
    back->removeFromParent(true); // clean-up: the listener is gone for good
    frames(1);
    tap({300, 300});
    director->keyReleased(KeyCode::Back);
    EXPECT_EQ(log, (Log{"front began", "front key 6"}));
}

// Pausing the director does not hold back input, so a menu shown over a paused game can still be
// used.
TEST_F(EventsTest, PauseStillDeliversTouches)
{
    director->pause();
    tap({100, 100});
    EXPECT_EQ(log, (Log{"play activated"}));
}

// The two cases differ: a listener removed during a dispatch is skipped at once, while one added
// has to wait. The first ping therefore logs neither "second" nor "added".
TEST_F(EventsTest, ListenersAddedOrRemovedDuringADispatchWaitForTheNextEvent)
{
    EventDispatcher* dispatcher = director->getEventDispatcher();
    Log calls;
    // Captured by reference, since it gets its value only after the first listener is made; the
    // call-back reads it when the event is sent.
    EventListenerCustom* second = nullptr;
    dispatcher->addCustomEventListener("ping", [&](EventCustom*) {
        calls.push_back("first");
        dispatcher->removeEventListener(second);
        dispatcher->addCustomEventListener("ping", [&](EventCustom*) { calls.push_back("added"); });
    });
    second = dispatcher->addCustomEventListener("ping", [&](EventCustom*) { calls.push_back("second"); });
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(calls, (Log{"first"}));
    calls.clear();
    dispatcher->dispatchCustomEvent("ping");
    // The second dispatch adds another "added" listener, which again is not called in the same
    // round, so the word appears once.
    EXPECT_EQ(calls, (Log{"first", "added"}));
}

TEST_F(EventsTest, CustomEventsCarryTheirDataAndFollowPriorities)
{
    EventDispatcher* dispatcher = director->getEventDispatcher();
    Log calls;
    // The event carries only a pointer to this local, which must stay alive until
    // dispatchCustomEvent returns; the listener has to cast it back to the right type.
    int code = 1;
    auto* early = EventListenerCustom::create("NOTIFICATION_VIDEO_CLOSE", [&](EventCustom* e) {
        calls.push_back("early " + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    // Negative priorities run first, then the scene-graph listeners, then those made by
    // addCustomEventListener. Registering "late" before "layer" shows that the order of arrival
    // does not decide here.
    dispatcher->addEventListenerWithFixedPriority(early, -1);
    dispatcher->addCustomEventListener("NOTIFICATION_VIDEO_CLOSE", [&](EventCustom*) { calls.push_back("late"); });
    dispatcher->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("NOTIFICATION_VIDEO_CLOSE", [&](EventCustom*) { calls.push_back("layer"); }),
        front);
    dispatcher->addCustomEventListener("OTHER", [&](EventCustom*) { calls.push_back("other"); });
    dispatcher->dispatchCustomEvent("NOTIFICATION_VIDEO_CLOSE", &code);
    EXPECT_EQ(calls, (Log{"early 1", "layer", "late"}));
    // Removal by name takes all three listeners, whichever way they were registered, so the count
    // stays at 3.
    dispatcher->removeCustomEventListeners("NOTIFICATION_VIDEO_CLOSE");
    dispatcher->dispatchCustomEvent("NOTIFICATION_VIDEO_CLOSE", &code);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventsTest, StopPropagationEndsADispatch)
{
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](KeyCode, Event* e) { e->stopPropagation(); };
    // Priority -5 puts this listener ahead of the layers' own key listeners, so stopping the event
    // there leaves both layers silent.
    dispatcher->addEventListenerWithFixedPriority(keys, -5);
    director->keyReleased(KeyCode::Back);
    EXPECT_TRUE(log.empty());
    dispatcher->removeEventListener(keys);
    // Removing a listener that is already gone must have no effect.
    dispatcher->removeEventListener(keys);
    director->keyReleased(KeyCode::Back);
    EXPECT_EQ(log, (Log{"front key 6", "back key 6"}));
}

TEST_F(EventsTest, AllAtOnceListenersGetWhatWasNotSwallowed)
{
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto* all = EventListenerTouchAllAtOnce::create();
    int began = 0;
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        began += static_cast<int>(touches.size());
    };
    dispatcher->addEventListenerWithSceneGraphPriority(all, scene);
    tap({100, 100});
    EXPECT_EQ(began, 0);
    // Claiming and swallowing are separate: `back` still claims the touch, but now passes it on to
    // the all-at-once listener. Before, the menu had swallowed the first tap.
    back->setSwallowsTouches(false);
    tap({300, 300});
    EXPECT_EQ(began, 1);
}

// A touch is a point on the screen: whatever the host reports, a listener sees it inside.
TEST_F(EventsTest, TouchesOutsideTheScreenArriveOnItsEdge)
{
    struct Step {
        void (HeadlessLoop::*send)(int, const Vec2&);
        Vec2 reported;
        Vec2 seen;
    };
    // The steps form one touch with id 0, so their order matters: it must begin before it can move
    // or end. Each coordinate is clamped by itself to 0 to 480 across and 0 to 320 up, so {1e30,
    // 3.5} becomes {480, 3.5}.
    const Step steps[] = {
        {&HeadlessLoop::touchBegan, {240, 1e6f}, {240, 320}},
        {&HeadlessLoop::touchMoved, {-1e12f, -5}, {0, 0}},
        {&HeadlessLoop::touchMoved, {1e30f, 3.5f}, {480, 3.5f}},
        {&HeadlessLoop::touchEnded, {-0.5f, 1e38f}, {0, 320}},
    };
    for (const Step& step : steps) {
        (loop.*step.send)(0, step.reported);
        // `back` is the layer to look at, since it claims the touch and so sees every step;
        // `front` declines and would see only the first.
        EXPECT_EQ(back->where.x, step.seen.x);
        EXPECT_EQ(back->where.y, step.seen.y);
    }
}

TEST_F(EventsTest, MovesAndEndsOfUnknownTouchesAreIgnored)
{
    // No touch with id 3 has begun, so no listener has claimed it and there is nobody to send
    // these to.
    loop.touchMoved(3, {1, 1});
    loop.touchEnded(3, {1, 1});
    EXPECT_TRUE(log.empty());
}

// A controller's buttons and axes reach its listeners in priority order; an axis stays within
// -1…1 and a value that is not a number never arrives.
TEST_F(EventsTest, ControllerListenersGetButtonsAndAxes)
{
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto note = [this](const std::string& who) {
        auto* pad = EventListenerController::create();
        pad->onButtonPressed = [this, who](PadButton b, Event*) { log.push_back(who + " down " + padButtonName(b)); };
        pad->onButtonReleased = [this, who](PadButton b, Event*) { log.push_back(who + " up " + padButtonName(b)); };
        pad->onAxisMoved = [this, who](PadAxis a, float v, Event*) {
            log.push_back(who + " " + padAxisName(a) + " " + std::to_string(v));
        };
        return pad;
    };
    // "second" is registered before "first", so the expected order can come only from the
    // priorities: the scene-graph listener goes before the one at 2.
    dispatcher->addEventListenerWithFixedPriority(note("second"), 2);
    dispatcher->addEventListenerWithSceneGraphPriority(note("first"), front);
    director->padButtonPressed(PadButton::A);
    director->padButtonReleased(PadButton::DpadLeft);
    director->padAxisMoved(PadAxis::LeftX, -0.5f);
    // 7 is clamped to 1 and logged as 1.000000; the NaN after it adds no line at all.
    director->padAxisMoved(PadAxis::LeftY, 7);
    director->padAxisMoved(PadAxis::LeftY, std::nanf(""));
    // The fixture's layers, whose keys are on, hear the d-pad's release as the Left key (26) in
    // their drawing order among the listeners; `a` reaches them as Enter, which they do not note.
    EXPECT_EQ(log, (Log{"first down a", "second down a", "front key 26", "first up dpleft", "back key 26",
                        "second up dpleft", "first leftx -0.500000", "second leftx -0.500000", "first lefty 1.000000",
                        "second lefty 1.000000"}));
}

} // namespace
} // namespace ov::test
