#pragma once
// A picture file carried inside a text file (a particle file's `textureImageData`): base64 of the
// gzip- or zlib-compressed bytes of an ordinary picture file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ov {

/// Largest picture file an embedded picture may unpack to, bytes (a gzip bomb stops there).
constexpr size_t kMaxEmbeddedPictureBytes = size_t(16) << 20;

/// The bytes of base64 `text` (white space skipped); false with a reason in `error` when a
/// character is not base64 or the text is cut short.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out, std::string& error);

/// Unpacks gzip or zlib `data` into `out`, refusing to grow past `maxBytes`; false with a
/// reason in `error` when the data is not compressed, damaged, cut short or too large.
bool inflateBounded(const uint8_t* data, size_t size, size_t maxBytes, std::vector<uint8_t>& out, std::string& error);

/// The picture file embedded as `text` (base64, then gzip or zlib); false with a reason.
bool unpackEmbeddedPicture(const std::string& text, std::vector<uint8_t>& out, std::string& error);

} // namespace ov
