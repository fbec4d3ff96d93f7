// Feeds arbitrary arguments to the host's command line reader: the input is split at NUL bytes
// into the argument list, as a shell or a launcher would hand it over. Accepted options must stay
// within the ranges the host relies on; a refusal names what is wrong in one short, printable line.

#include "desktop/CommandLine.h"
#include "shape/GameShape.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// Longest a refusal may be: the reason and a short, escaped echo of one argument.
constexpr size_t kMaxErrorBytes = 512;
/// Largest window side the host takes.
constexpr int kMaxWindowSide = 16384;

void check(bool holds)
{
    if (!holds) std::abort();
}

bool printable(const std::string& text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    ov::HostOptions options;
    std::string error;
    if (!ov::CommandLine::parse(arguments, options, error)) {
        check(!error.empty() && error.size() < kMaxErrorBytes && printable(error));
        return 0;
    }
    check(options.lang.empty() || options.lang == "en" || options.lang == "zh");
    check(options.hz >= ov::HostOptions::kMinHz && options.hz <= ov::HostOptions::kMaxHz);
    check(options.headless || options.hz == ov::kFramesPerSecond);
    check(options.windowWidth > 0 && options.windowWidth <= kMaxWindowSide);
    check(options.windowHeight > 0 && options.windowHeight <= kMaxWindowSide);
    if (options.playBox >= 0) {
        check(shape::isStage(options.playBox, options.playStage));
    } else {
        check(options.playBox == -1 && options.playStage == -1);
    }
    return 0;
}
