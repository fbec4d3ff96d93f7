#pragma once
// Before a window opens: can the game's packaged resources be read? A program whose share/ovindo
// is missing or unreadable says where it looked instead of showing an empty window.

#include <string>
#include <vector>

namespace ov {

class ResourceCheck final {
public:
    /// The first of `roots` (each ending with '/') in which every one of `required` (names
    /// relative to a root, e.g. "iPhoneHD/tex-img.plist") is a readable file. When there is none,
    /// "" and `error` names every root looked in with the first file it lacks or cannot read.
    /// With nothing required the first root is returned (or "" with no error when there is none).
    static std::string findPackage(const std::vector<std::string>& roots, const std::vector<std::string>& required,
                                   std::string& error);

private:
    ResourceCheck() = delete;
};

} // namespace ov
