/*
 * Turns a node's run-time type into a bare class name and picks the node that speaks for a scene:
 * its first direct child that is a Layer, else the scene itself.
 */
#include "desktop/SceneName.h"

#include "scene/Layer.h"
#include "scene/Scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace ov {

std::string SceneName::classNameOf(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // "ov::Layer" → "Layer"; a template's arguments are not part of what the game calls it.
    size_t angle = name.find('<');
    // Cut before searching for "::", or a namespace inside the arguments would win:
    // "ov::Box<ov::Item>" becomes "ov::Box", then "Box".
    std::string plain = name.substr(0, angle);
    size_t colons = plain.rfind("::");
    return colons == std::string::npos ? plain : plain.substr(colons + 2);
}

std::string SceneName::of(Scene* scene)
{
    if (!scene) return "";
    for (const auto& entry : scene->getChildren()) {
        if (dynamic_cast<Layer*>(entry.get())) return classNameOf(*entry);
    }
    return classNameOf(*scene);
}

} // namespace ov
