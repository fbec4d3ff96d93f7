#include "core/ParseNumber.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace ov {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
// This libc++ (the web build's) has std::from_chars for integers only. strtod rounds as
// correctly; what it accepts beyond from_chars (leading space, '+', hexadecimal) is refused
// first. The game never changes the C locale, so the decimal point is '.'.
const char* parseDouble(const char* first, const char* last, double& value)
{
    if (first == last) return nullptr;
    const char* digits = *first == '-' ? first + 1 : first;
    if (digits == last) return nullptr;
    const char lead = *digits;
    if (!((lead >= '0' && lead <= '9') || lead == '.' || lead == 'i' || lead == 'I' || lead == 'n' || lead == 'N'))
        return nullptr;
    if (lead == '0' && digits + 1 < last && (digits[1] == 'x' || digits[1] == 'X')) {
        value = 0; // from_chars reads the "0" and stops before the 'x'
        return digits + 1;
    }
    const std::string copy(first, last);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || errno == ERANGE) return nullptr;
    value = read;
    return first + (end - copy.c_str());
}
#else
const char* parseDouble(const char* first, const char* last, double& value)
{
    double read = 0;
    auto result = std::from_chars(first, last, read);
    if (result.ec != std::errc()) return nullptr; // out of range
    value = read;
    return result.ptr;
}
#endif

} // namespace ov
