#include "backend/sdl/SdlInput.h"

namespace ov {

Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, const Size& design)
{
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    return {x * design.width / float(windowWidth), design.height - y * design.height / float(windowHeight)};
}

} // namespace ov
