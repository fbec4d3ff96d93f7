/*
 * Checks unpackEmbeddedPicture, which turns base64 text into picture bytes, and inflateBounded,
 * which decompresses up to a byte limit. Fixtures are packed at run time with zlib and the helpers
 * of PackedPicture.h, so the expected output is simply what the test put in. Failures are judged
 * by a fragment of the error text and by an empty output.
 */
#include "PackedPicture.h"

#include "assets/EmbeddedPicture.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(EmbeddedPicture, UnpacksBase64OfGzipAndOfZlib)
{
    const std::string picture = "\x89PNG\r\n\x1A\n pretend picture bytes, long enough to compress a little";
    // compress reads zlibSize as the buffer's capacity and overwrites it with the length written.
    // Without the resize afterwards, the unused zero bytes would be encoded as part of the stream.
    std::string zlibPacked(compressBound(uLong(picture.size())), '\0');
    uLongf zlibSize = uLongf(zlibPacked.size());
    compress(reinterpret_cast<Bytef*>(zlibPacked.data()), &zlibSize, reinterpret_cast<const Bytef*>(picture.data()),
             uLong(picture.size()));
    zlibPacked.resize(zlibSize);
    std::string wrapped = test::base64(test::gzip(picture));
    // The step is 61 because each inserted newline shifts the rest by one, which keeps 60
    // characters on every full line.
    for (size_t i = 60; i < wrapped.size(); i += 61) wrapped.insert(i, "\n"); // <data> elements wrap their lines
    for (const std::string& text : {test::base64(test::gzip(picture)), test::base64(zlibPacked), wrapped}) {
        std::vector<uint8_t> out;
        std::string error;
        ASSERT_TRUE(unpackEmbeddedPicture(text, out, error)) << error;
        EXPECT_EQ(asText(out), picture);
    }
}

TEST(EmbeddedPicture, RefusesBadDataWithAReason)
{
    const std::string packed = test::gzip(std::string(4000, 'x') + "end");
    // One byte over the limit. Zeros shrink to very little, so the input is small and the refusal
    // has to come from the unpacked size.
    const std::string bomb = test::gzip(std::string(kMaxEmbeddedPictureBytes + 1, '\0'));
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Five base64 characters are one full group of four plus one; that last one carries six bits,
    // too few for a byte.
    const std::vector<Case> cases = {
        {"empty", "", "empty"},
        {"not base64", "not*base64!", "not base64"},
        {"lone base64 character",
         "QUJD"
         "R",
         "cut short"},
        {"not compressed", test::base64("\x89PNG\r\n\x1A\n plain picture bytes"), "not gzip"},
        {"gzip cut short", test::base64(packed.substr(0, packed.size() / 2)), "cut short"},
        {"gzip bomb", test::base64(bomb), "more than"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(unpackEmbeddedPicture(c.text, out, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(out.empty()) << c.what;
    }
    // Exactly at the bound is still a picture.
    std::vector<uint8_t> out;
    std::string error;
    const std::string atBound = test::gzip(std::string(1000, 'y'));
    EXPECT_TRUE(inflateBounded(reinterpret_cast<const uint8_t*>(atBound.data()), atBound.size(), 1000, out, error));
    EXPECT_FALSE(inflateBounded(reinterpret_cast<const uint8_t*>(atBound.data()), atBound.size(), 999, out, error));
}

} // namespace
} // namespace ov
