#pragma once

namespace ov {

/// How the desktop stands in for the app's ad host (`--ads`).
enum class AdsMode {
    Complete, ///< a requested video is watched to the end: code 1, two seconds later
    Fail,     ///< a requested video fails: code 0
    None,     ///< no ad is available: code -1
    Silent,   ///< the host never answers
    Absent,   ///< there is no ad host class at all
};

} // namespace ov
