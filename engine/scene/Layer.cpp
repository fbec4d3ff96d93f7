/*
 * Gives a node sized to the visible area switches for touch and key input, backed by listeners
 * registered with the director's dispatcher at the node's scene-graph priority. Turning a switch
 * on creates listeners whose call-backs forward to the layer's handlers; turning it off removes
 * them. The dispatcher's registration, not a separate flag, decides whether a switch counts as on.
 * Controller buttons reach the same handlers as keys.
 */
#include "scene/Layer.h"

#include "runtime/Director.h"
#include "runtime/EventDispatcher.h"

namespace ov {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::~Layer()
{
    // The layer may outlive the director, for instance at shutdown; then there is no dispatcher
    // left to remove the listeners from.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getEventDispatcher()->removeEventListener(touchListener_);
        director->getEventDispatcher()->removeEventListener(keyboardListener_);
        director->getEventDispatcher()->removeEventListener(controllerListener_);
    }
}

bool Layer::init()
{
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    // The size is read at this moment, so the visible size must be settled before a layer is
    // created for the layer to fill it.
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

// Testing the pointer alone isn't enough: the node's clean-up can remove the listener from the
// dispatcher while the member still points to it. This then reads as off, and
// setTouchEnabled(true) builds a fresh listener.
bool Layer::isTouchEnabled() const { return touchListener_ && touchListener_->isRegistered(); }

bool Layer::isKeypadEnabled() const { return keyboardListener_ && keyboardListener_->isRegistered(); }

void Layer::setTouchEnabled(bool enabled)
{
    // Without this return, enabling twice would register a second listener and deliver each touch
    // twice.
    if (enabled == isTouchEnabled()) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_ = nullptr;
        return;
    }
    // The listener dies with the layer (its clean-up or destruction removes it), so `this` is
    // valid whenever it fires.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowsTouches_);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;
}

void Layer::setSwallowsTouches(bool swallows)
{
    // Kept even when touch is off, so that the next listener setTouchEnabled() creates starts with
    // it.
    swallowsTouches_ = swallows;
    if (touchListener_) touchListener_->setSwallowTouches(swallows);
}

void Layer::setKeypadEnabled(bool enabled)
{
    // Only the keyboard listener is tested; the controller listener is added and removed together
    // with it, so the two must stay paired.
    if (enabled == isKeypadEnabled()) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(keyboardListener_);
        keyboardListener_ = nullptr;
        dispatcher->removeEventListener(controllerListener_);
        controllerListener_ = nullptr;
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    keyboardListener_ = listener;

    // A controller's buttons are the keys they stand for; a button with no key goes nowhere.
    auto* pad = EventListenerController::createAsKeys(
        [this](KeyCode key, Event* event) { onKeyPressed(key, event); },
        [this](KeyCode key, Event* event) { onKeyReleased(key, event); },
        [this](PadAxis axis, float value, Event* event) { onPadAxis(axis, value, event); });
    dispatcher->addEventListenerWithSceneGraphPriority(pad, this);
    controllerListener_ = pad;
}

// Claims each touch by default, so a swallowing layer with touch on blocks the listeners behind it
// even if it does nothing with the touch.
bool Layer::onTouchBegan(Touch*, Event*) { return true; }

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::onKeyPressed(KeyCode, Event*) {}

void Layer::onKeyReleased(KeyCode, Event*) {}

void Layer::onPadAxis(PadAxis, float, Event*) {}

} // namespace ov
