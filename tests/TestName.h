#pragma once
// A test's name from the words of its case in a table: the letters and digits of the words, each
// word capitalised ("a locked stage" is "ALockedStage"), for a parameterised test's name.

#include <cctype>
#include <string>

namespace testname {

inline std::string fromWords(const std::string& what)
{
    std::string name;
    bool wordStart = true;
    for (const char c : what) {
        if (c == '\'') continue; // "the story's taps" is "TheStorysTaps"
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

} // namespace testname
