/*
 * Holds one process-wide content scale, which changes only to values above zero.
 */
#include "assets/ContentScale.h"

namespace ov {
namespace {
float gContentScale = kDefaultContentScale;
}

float contentScaleFactor() { return gContentScale; }

void setContentScaleFactor(float scale)
{
    if (scale > 0) gContentScale = scale;
}

} // namespace ov
