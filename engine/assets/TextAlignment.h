#pragma once

namespace ov {

/// Horizontal alignment of the lines of a label.
enum class TextAlignment { Left, Center, Right };

} // namespace ov
