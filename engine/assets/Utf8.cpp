/*
 * Turns a byte string into code points in one forward pass. The lead byte fixes the sequence
 * length, and bad input yields replacement code points instead of stopping the decode.
 */
#include "assets/Utf8.h"

namespace ov {

std::vector<uint32_t> decodeUtf8(const std::string& text)
{
    std::vector<uint32_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char lead = s[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        // Smallest value a sequence of this length may carry: C0 80 decodes to 0, below 0x80, so
        // it is rejected as overlong.
        uint32_t minimum;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(kReplacementCodePoint);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (s[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[j] & 0x3F);
        }
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacementCodePoint);
            // A complete but illegal sequence such as ED A0 80 (0xD800) is skipped whole; E2 82 41
            // breaks at 41, giving one replacement and then 'A'.
            i = ok ? j : i + 1;
            // Skip the continuation bytes of the broken sequence.
            while (!ok && i < n && (s[i] & 0xC0) == 0x80) ++i;
            continue;
        }
        out.push_back(cp);
        i = j;
    }
    return out;
}

} // namespace ov
