/*
 * Sizes a scene to the director's visible area once, in init(); it does not follow later changes
 * itself.
 */
#include "scene/Scene.h"

#include "runtime/Director.h"

namespace ov {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init()
{
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace ov
