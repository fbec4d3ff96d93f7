// libFuzzer target of the settings file reader.

#include "platform/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto entries = ov::SettingsFile::parse(text, &error);
    if (!entries) return 0;
    // What was accepted must survive a write and a read unchanged, or a flush would corrupt it.
    auto again = ov::SettingsFile::parse(ov::SettingsFile::serialize(*entries), &error);
    if (!again || *again != *entries) std::abort();
    return 0;
}
