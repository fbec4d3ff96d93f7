/*
 * Fills one shared table with the painters from five register functions on first use, then looks
 * them up by exact name, giving null for unknown names.
 */
#include "ArtRegistry.h"

namespace resgen {

const ArtRegistry& ArtRegistry::game()
{
    static const ArtRegistry registry = [] {
        ArtRegistry r;
        registerCharacters(r);
        registerPieces(r);
        registerScenery(r);
        registerUi(r);
        registerScenes(r);
        return r;
    }();
    return registry;
}

const Painter* ArtRegistry::find(const std::string& name) const
{
    auto it = painters_.find(name);
    return it == painters_.end() ? nullptr : &it->second;
}

} // namespace resgen
