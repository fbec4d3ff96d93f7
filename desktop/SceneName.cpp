/*
 * Names a scene for the trace by its first Layer child; dynamic_cast lets subclasses of Layer
 * count.
 */
#include "desktop/SceneName.h"

#include "scene/Layer.h"
#include "scene/Scene.h"

namespace ov {

std::string SceneName::of(Scene* scene)
{
    if (!scene) return "";
    for (const auto& entry : scene->getChildren()) {
        if (dynamic_cast<Layer*>(entry.get())) return entry->getClassName();
    }
    return scene->getClassName();
}

} // namespace ov
