#pragma once
// What a message may repeat of the user's own input: a word or line from the command line or a
// script, shown so that the user finds it, never so long or so raw that the message itself
// becomes the problem.

#include <string>

namespace ov {

/// Most bytes of the input a message repeats; a longer text is cut and ends in "...".
constexpr size_t kMaxEchoedBytes = 80;

/// `text` cut to kMaxEchoedBytes and escaped as escapedBytes (core/Escape.h) does: every byte
/// that is not printable ASCII written as \xHH, a backslash as \\.
std::string echoed(const std::string& text);

} // namespace ov
