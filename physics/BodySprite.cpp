#include "physics/BodySprite.h"

#include "characters/RoleSprite.h"
#include "physics/TvSprite.h"

#include <typeinfo>

int* physics::soundCooldown(ov::Sprite* sprite)
{
    // Both classes are final, so comparing the exact type says as much as a dynamic_cast at a
    // fraction of its cost: the step asks for every body in every frame.
    if (!sprite) return nullptr;
    const std::type_info& type = typeid(*sprite);
    if (type == typeid(TvSprite)) return &static_cast<TvSprite*>(sprite)->soundCooldown;
    if (type == typeid(RoleSprite)) return &static_cast<RoleSprite*>(sprite)->soundCooldown;
    return nullptr;
}
