#pragma once
// The `--script` reader. The whole file is checked before the first frame: one bad line and
// nothing runs.

#include "desktop/ScriptCommand.h"

#include <optional>
#include <string>
#include <vector>

namespace ov {

class Script final {
public:
    /// The commands of `text` in order, or nothing with `error` naming the first bad line
    /// ("line 3: 'tap 1' needs X and Y").
    static std::optional<std::vector<ScriptCommand>> parse(const std::string& text, std::string& error);
    /// True when `name` can be a screenshot file name: letters, digits, '_', '-', '.', not
    /// starting with '.', so it always stays inside the shots folder.
    static bool isSafeShotName(const std::string& name);

private:
    Script() = delete;
};

} // namespace ov
