#include "physics/BodySprite.h"

#include "characters/RoleSprite.h"
#include "physics/TvSprite.h"

int* physics::soundCooldown(ov::Sprite* sprite)
{
    if (auto* piece = dynamic_cast<TvSprite*>(sprite)) return &piece->soundCooldown;
    if (auto* role = dynamic_cast<RoleSprite*>(sprite)) return &role->soundCooldown;
    return nullptr;
}
