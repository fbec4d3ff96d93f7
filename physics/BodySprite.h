#pragma once
// Body user data: the sprite that shows a body, as an `ov::Sprite*` stored in
// b2BodyUserData::pointer. It owns nothing; the layer owns the sprite. Bodies without a picture
// (machine pins, the lift's ground) carry none.

#include <box2d/box2d.h>

#include <cstdint>

namespace ov {
class Sprite;
} // namespace ov

namespace physics {

/// The sprite that shows `body`, or none.
inline ov::Sprite* bodySprite(b2Body* body) { return reinterpret_cast<ov::Sprite*>(body->GetUserData().pointer); }

/// Stores `sprite` as the user data of a body about to be created.
inline void setBodySprite(b2BodyDef& def, ov::Sprite* sprite)
{
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
}

/// The contact-sound counter of a piece or character sprite (TvSprite and RoleSprite both carry
/// one), or none for any other sprite.
int* soundCooldown(ov::Sprite* sprite);

} // namespace physics
