#pragma once

namespace ov {

/// Languages the device can report; the game tells only English from Chinese.
enum class LanguageType {
    English = 0,
    Chinese = 1,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Portuguese,
    Arabic,
};

} // namespace ov
