#pragma once
// Review sheets: every picture on a checkerboard with its name underneath.

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

namespace resgen {

class ContactSheet final {
public:
    /// Pictures per page of the paged sheets (the whole sheet is written as well).
    static constexpr int kPerPage = 48;

    /// Writes `<dir>/<stem>.png` with every picture and `<dir>/<stem>-NN.png` pages of kPerPage.
    static bool write(const std::vector<std::pair<std::string, cairo_surface_t*>>& pictures, const std::string& dir,
                      const std::string& stem);
};

} // namespace resgen
