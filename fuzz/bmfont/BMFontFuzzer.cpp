// Feeds arbitrary bytes to the BMFont reader (text, XML and binary forms; the seeds hold all
// three); an accepted font lays out a fixed text with line breaks, CJK and "▶", and the input
// itself as UTF-8.

#include "assets/BMFontConfiguration.h"
#include "core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Refused input logs one line by design; thousands a second would only slow the search.
    ov::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    ov::BMFontConfiguration* font = ov::BMFontConfiguration::createWithText(text, "fonts/", &error);
    if (font) {
        font->layout("SCORE: 1002\n\xE2\x96\xB6 \xE4\xB8\xAD\xE6\x96\x87", ov::TextAlignment::Center);
        font->layout(text.substr(0, 256), ov::TextAlignment::Right);
    }
    ov::AutoreleasePool::instance().drain();
    return 0;
}
