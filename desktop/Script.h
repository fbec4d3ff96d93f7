#pragma once
// The `--script` reader. The whole file is checked before the first frame: one bad line and
// nothing runs.

#include "desktop/ScriptCommand.h"

#include <optional>
#include <string>
#include <vector>

namespace ov {

/// True for the key the host keeps for itself: F11 switches the window and the whole screen.
bool isFullscreenKey(const std::string& name);

class Script final {
public:
    /// The commands of `text` in order, or nothing with `error` naming the first bad line
    /// ("line 3: 'tap 1' needs X and Y").
    static std::optional<std::vector<ScriptCommand>> parse(const std::string& text, std::string& error);
    /// True when `name` can be a screenshot file name: letters, digits, '_', '-', '.', not
    /// starting with '.', so it always stays inside the shots folder.
    static bool isSafeShotName(const std::string& name);
    /// The whole of the script file `path`; false with `error` saying why ("is a directory",
    /// "cannot be read"). A pipe or a FIFO is read to its end.
    static bool readFile(const std::string& path, std::string& text, std::string& error);

private:
    Script() = delete;
};

} // namespace ov
