#pragma once
// Text from outside (a path, a word of the command line) made safe to show in a message: it can
// neither break the message's line nor send a terminal its control sequences.

#include <string>

namespace ov {

/// `text` with every byte that is not printable ASCII (control bytes, DEL, the bytes of other
/// encodings) written as \xHH, and a backslash as \\.
std::string escapedBytes(const std::string& text);

} // namespace ov
