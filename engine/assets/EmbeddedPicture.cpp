#include "assets/EmbeddedPicture.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace ov {
namespace {

/// Marks a byte that is not in the base64 alphabet.
constexpr uint8_t kNotBase64 = 0xFF;
/// zlib window bits that take either a gzip or a zlib header (15 bits plus 32: detect).
constexpr int kDetectHeaderWindowBits = 15 + 32;
/// First room for unpacked bytes, and how much it grows at a time.
constexpr size_t kInflateChunk = 64 * 1024;

uint8_t base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return uint8_t(c - 'A');
    if (c >= 'a' && c <= 'z') return uint8_t(c - 'a' + 26);
    if (c >= '0' && c <= '9') return uint8_t(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return kNotBase64;
}

} // namespace

bool decodeBase64(const std::string& text, std::vector<uint8_t>& out, std::string& error)
{
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t padding = 0;
    for (unsigned char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        uint8_t value = base64Value(c);
        if (value == kNotBase64 || padding > 0) {
            error = "embedded picture is not base64";
            return false;
        }
        bits = (bits << 6) | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(uint8_t(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    // Whole groups of four leave 0, 2 or 4 bits over; 6 means a lone character.
    if (bitCount >= 6 || padding > 2) {
        error = "embedded picture's base64 is cut short";
        return false;
    }
    return true;
}

bool inflateBounded(const uint8_t* data, size_t size, size_t maxBytes, std::vector<uint8_t>& out, std::string& error)
{
    out.clear();
    if (size == 0 || size > UINT_MAX) {
        error = size == 0 ? "embedded picture is empty" : "embedded picture too large";
        return false;
    }
    z_stream stream{};
    if (inflateInit2(&stream, kDetectHeaderWindowBits) != Z_OK) {
        error = "cannot start unpacking";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = uInt(size);
    out.resize(std::min(kInflateChunk, maxBytes + 1));
    int status = Z_OK;
    while (true) {
        size_t done = stream.total_out;
        if (done == out.size()) {
            if (out.size() > maxBytes) break;
            // One byte past the bound tells a picture of exactly maxBytes from a larger one.
            out.resize(std::min(out.size() * 2, maxBytes + 1));
        }
        stream.next_out = out.data() + done;
        stream.avail_out = uInt(out.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK) break;
    }
    const size_t total = stream.total_out;
    const std::string zlibMessage = stream.msg ? stream.msg : "damaged";
    inflateEnd(&stream);
    if (total > maxBytes) {
        error = "embedded picture unpacks to more than " + std::to_string(maxBytes) + " bytes";
        out.clear();
        return false;
    }
    if (status != Z_STREAM_END) {
        error = status == Z_BUF_ERROR ? "embedded picture is cut short"
                                      : "embedded picture is not gzip data: " + zlibMessage;
        out.clear();
        return false;
    }
    out.resize(total);
    return true;
}

bool unpackEmbeddedPicture(const std::string& text, std::vector<uint8_t>& out, std::string& error)
{
    std::vector<uint8_t> packed;
    if (!decodeBase64(text, packed, error)) return false;
    return inflateBounded(packed.data(), packed.size(), kMaxEmbeddedPictureBytes, out, error);
}

} // namespace ov
