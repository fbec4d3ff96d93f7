/*
 * Checks that a bitmap font reads the same from its text, XML and binary forms, lays out text
 * correctly, and is refused with a message when damaged. One small font is written out in all
 * three forms, and the text form serves as the reference for the other two. Damaged inputs are
 * made by editing or cutting these good ones, so changing the font means revisiting the search
 * strings, byte offsets and expected widths further down. Tests that create a font drain the
 * autorelease pool after their last use of it. The last test covers the UTF-8 decoder on its own.
 */
#include "AssetTestSupport.h"

#include "assets/BMFontConfiguration.h"
#include "assets/Utf8.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// Glyph metrics in pixels: 'A' 10 wide advancing 12, 'B' 8 wide advancing 10 with kerning A→B −2,
// ' ' advancing 6, '▶' (U+25B6) and '中' (U+4E2D) 18 wide advancing 20.
const char* const kFont = R"(info face="Test" size=20 bold=0 italic=0 charset="" unicode=1
common lineHeight=20 base=16 scaleW=128 scaleH=64 pages=1 packed=0
page id=0 file="test_0.png"
chars count=5
char id=65 x=0 y=0 width=10 height=14 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15
char id=66 x=10 y=0 width=8 height=14 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=16 xadvance=6 page=0 chnl=15
char id=9654 x=20 y=0 width=18 height=18 xoffset=0 yoffset=1 xadvance=20 page=0 chnl=15
char id=20013 x=40 y=0 width=18 height=18 xoffset=0 yoffset=1 xadvance=20 page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-2
)";

// The same font as written by tools that save XML.
const char* const kXmlFont = R"(<?xml version="1.0"?>
<font>
  <info face="Test" size="20" bold="0" italic="0" charset="" unicode="1"/>
  <common lineHeight="20" base="16" scaleW="128" scaleH="64" pages="1" packed="0"/>
  <pages>
    <page id="0" file="test_0.png"/>
  </pages>
  <chars count="5">
    <char id="65" x="0" y="0" width="10" height="14" xoffset="1" yoffset="2" xadvance="12" page="0" chnl="15"/>
    <char id="66" x="10" y="0" width="8" height="14" xoffset="0" yoffset="2" xadvance="10" page="0" chnl="15"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="16" xadvance="6" page="0" chnl="15"/>
    <char id="9654" x="20" y="0" width="18" height="18" xoffset="0" yoffset="1" xadvance="20" page="0" chnl="15"/>
    <char id="20013" x="40" y="0" width="18" height="18" xoffset="0" yoffset="1" xadvance="20" page="0" chnl="15"/>
  </chars>
  <kernings count="1">
    <kerning first="65" second="66" amount="-2"/>
  </kernings>
</font>
)";

/// Little-endian writer for the binary form.
struct Bytes {
    std::string data;
    // Keeps only the low eight bits, which lets the wider writers pass shifted values without
    // masking. Returning the object allows calls to be chained in file order.
    Bytes& u8(unsigned v)
    {
        data += char(v & 0xFF);
        return *this;
    }
    // Low byte first. A negative value wraps when converted to unsigned, giving its two's
    // complement form: −2 is written as FE FF.
    Bytes& u16(int v) { return u8(unsigned(v)).u8(unsigned(v) >> 8); }
    Bytes& u32(uint32_t v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    // The closing zero byte is part of the format and counts towards the block size.
    Bytes& text(const std::string& s)
    {
        data += s;
        data += '\0';
        return *this;
    }
    // Writes a five-byte head, made of the type and a 32-bit size, and then the content. The size
    // leaves out the head itself, so a reader steps 5 + size bytes to reach the next block.
    Bytes& block(unsigned type, const Bytes& content)
    {
        u8(type).u32(uint32_t(content.data.size()));
        data += content.data;
        return *this;
    }
};

/// The same font in the binary form (version 3): info, common, pages, chars and kerning blocks.
std::string binaryFont()
{
    struct Char {
        uint32_t id;
        int x, y, w, h, xo, yo, xa;
    };
    const Char chars[] = {{65, 0, 0, 10, 14, 1, 2, 12},
                          {66, 10, 0, 8, 14, 0, 2, 10},
                          {32, 0, 0, 0, 0, 0, 16, 6},
                          {9654, 20, 0, 18, 18, 0, 1, 20},
                          {20013, 40, 0, 18, 18, 0, 1, 20}};
    Bytes info, common, pages, glyphs, kerning;
    // 14 bytes of fixed fields plus "Test" and its zero byte make 19. The offsets in
    // RefusesDamagedXmlAndBinaryForms rely on this length and on the 15 bytes of the common block.
    info.u16(20).u8(0x02).u8(0).u16(100).u8(1).u8(0).u8(0).u8(0).u8(0).u8(1).u8(1).u8(0).text("Test");
    common.u16(20).u16(16).u16(128).u16(64).u16(1).u8(0).u8(0).u8(0).u8(0).u8(0);
    pages.text("test_0.png");
    // Each glyph takes 4 + 7 × 2 + 2 = 20 bytes, so this block holds 100 bytes. The block stores
    // no glyph count; the number has to follow from its size.
    for (const Char& c : chars)
        glyphs.u32(c.id).u16(c.x).u16(c.y).u16(c.w).u16(c.h).u16(c.xo).u16(c.yo).u16(c.xa).u8(0).u8(15);
    kerning.u32(65).u32(66).u16(-2);
    Bytes file;
    file.data = "BMF\x03";
    file.block(1, info).block(2, common).block(3, pages).block(4, glyphs).block(5, kerning);
    return file.data;
}

// Creates a font from any of the three forms, with "fonts/" as the directory put before page
// names. It uses EXPECT because GoogleTest's ASSERT macros only work in functions returning void,
// so callers must check for null themselves before using the result.
BMFontConfiguration* font(const std::string& text = kFont)
{
    std::string error;
    BMFontConfiguration* config = BMFontConfiguration::createWithText(text, "fonts/", &error);
    EXPECT_NE(config, nullptr) << error;
    return config;
}

TEST(BMFont, ReadsMetricsPagesAndKerning)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getLineHeight(), 20);
    EXPECT_EQ(config->getBase(), 16);
    ASSERT_EQ(config->getPages().size(), 1u);
    EXPECT_EQ(config->getPages()[0], "fonts/test_0.png");
    EXPECT_EQ(config->glyphCount(), 5u);
    EXPECT_EQ(config->kerning('A', 'B'), -2);
    // Kerning belongs to an ordered pair, so the reverse order has none.
    EXPECT_EQ(config->kerning('B', 'A'), 0);
    AutoreleasePool::instance().drain();
}

TEST(BMFont, TextXmlAndBinaryFormsReadAlike)
{
    BMFontConfiguration* text = font();
    ASSERT_NE(text, nullptr);
    const std::vector<std::pair<const char*, std::string>> forms = {{"XML", kXmlFont}, {"binary", binaryFont()}};
    // Covers a kerned pair, a space, multi-byte characters and a line break. The lines are 12 − 2
    // + 10 + 6 + 20 = 46 and 10 + 12 + 20 = 42 wide, so centring also has to shift the second one
    // by 2.
    const std::string sample = "AB \xE2\x96\xB6\nBA\xE4\xB8\xAD";
    const BMFontLayout expected = text->layout(sample, TextAlignment::Center);
    for (const auto& [name, bytes] : forms) {
        BMFontConfiguration* other = font(bytes);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_EQ(other->getLineHeight(), text->getLineHeight()) << name;
        EXPECT_EQ(other->getBase(), text->getBase()) << name;
        EXPECT_EQ(other->getPages(), text->getPages()) << name;
        EXPECT_EQ(other->glyphCount(), text->glyphCount()) << name;
        EXPECT_EQ(other->kerningCount(), 1u) << name;
        EXPECT_EQ(other->kerning('A', 'B'), -2) << name;
        for (uint32_t id : {65u, 66u, 32u, 9654u, 20013u}) {
            const BMFontGlyph* a = text->glyph(id);
            const BMFontGlyph* b = other->glyph(id);
            ASSERT_TRUE(a && b) << name << " " << id;
            EXPECT_EQ(b->rect, a->rect) << name << " " << id;
            EXPECT_EQ(b->xOffset, a->xOffset) << name << " " << id;
            EXPECT_EQ(b->yOffset, a->yOffset) << name << " " << id;
            EXPECT_EQ(b->xAdvance, a->xAdvance) << name << " " << id;
            EXPECT_EQ(b->page, a->page) << name << " " << id;
        }
        BMFontLayout layout = other->layout(sample, TextAlignment::Center);
        EXPECT_EQ(layout.size, expected.size) << name;
        EXPECT_EQ(layout.lineWidths, expected.lineWidths) << name;
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(layout.glyphs.size(), expected.glyphs.size()) << name;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) EXPECT_EQ(layout.glyphs[i].origin, expected.glyphs[i].origin);
    }
    AutoreleasePool::instance().drain();
}

TEST(BMFont, FractionalMetricsAreKeptAndOnlyThePageRectangleIsRounded)
{
    // As written by tools with decimals: every advance 12.76, a fractional line height, kerning
    // and page rectangle.
    std::string text = "common lineHeight=38.41 base=30.5 scaleW=256 scaleH=64 pages=1\n"
                       "page id=0 file=\"f.png\"\n";
    const std::string word = "abcdefghij";
    for (size_t i = 0; i < word.size(); ++i) {
        // The cast makes to_string write the code point, such as 97 for 'a', which the kerning
        // line below refers to.
        text += "char id=" + std::to_string(int(word[i])) + " x=" + std::to_string(i * 20)
                + ".4 y=0.6 width=11.5 height=20.2 xoffset=0.25 yoffset=3.5 xadvance=12.76 page=0\n";
    }
    text += "kerning first=97 second=98 amount=-0.5\n";
    BMFontConfiguration* config = font(text);
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->getLineHeight(), 38.41f);
    EXPECT_FLOAT_EQ(config->getBase(), 30.5f);
    const BMFontGlyph* b = config->glyph('b');
    ASSERT_NE(b, nullptr);
    // Each field is rounded by itself: 20.4 to 20, 0.6 to 1, 11.5 to 12 and 20.2 to 20.
    EXPECT_EQ(b->rect, Rect(20, 1, 12, 20)); // whole pixels of the page
    EXPECT_FLOAT_EQ(b->xOffset, 0.25f);
    EXPECT_FLOAT_EQ(b->xAdvance, 12.76f);
    BMFontLayout layout = config->layout(word, TextAlignment::Left);
    // Ten advances less the kerning give 127.1. Rounding or cutting each advance first would build
    // up an error of several pixels over the word, far beyond the tolerance.
    EXPECT_NEAR(layout.size.width, 10 * 12.76f - 0.5f, 1e-3); // not 10 × 12
    EXPECT_NEAR(layout.size.height, 38.41f, 1e-4);
    ASSERT_EQ(layout.glyphs.size(), word.size());
    EXPECT_NEAR(layout.glyphs[2].origin.x, 2 * 12.76f - 0.5f + 0.25f, 1e-4); // after the kerned pair
    AutoreleasePool::instance().drain();
}

TEST(BMFont, LayoutWidthsAndLineBreaks)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    struct Case {
        const char* text;
        Size size;
        std::vector<float> lineWidths;
    };
    // The width is that of the widest line and the height is 20 per line. Empty text has no lines
    // at all, unlike the empty line between two breaks, which is listed with width 0.
    const std::vector<Case> cases = {
        {"", {0, 0}, {}},
        {"A", {12, 20}, {12}},
        {"AB", {20, 20}, {20}},  // 12 − 2 kerning + 10
        {"A B", {28, 20}, {28}}, // kerning only between neighbours
        {"A\nAB", {20, 40}, {12, 20}},
        {"AB\n\nA", {20, 60}, {20, 0, 12}},            // an empty line still takes its height
        {"\xE2\x96\xB6 \xE4\xB8\xAD", {46, 20}, {46}}, // "▶ 中"
    };
    for (const Case& c : cases) {
        BMFontLayout layout = config->layout(c.text, TextAlignment::Center);
        EXPECT_EQ(layout.size, c.size) << c.text;
        EXPECT_EQ(layout.lineWidths, c.lineWidths) << c.text;
        EXPECT_TRUE(layout.missing.empty()) << c.text;
    }
    AutoreleasePool::instance().drain();
}

TEST(BMFont, PlacesGlyphsByAlignmentWithYUp)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    // "A" on the second (bottom) line under "AB": 8 px shorter, so centred it moves right by 4.
    struct Case {
        TextAlignment alignment;
        float secondLineLeft;
    };
    // The expected values include the xoffset of 1: the free space of 20 − 12 = 8 is shifted by 0,
    // 4 or 8, giving 1, 5 and 9.
    for (const Case& c :
         {Case{TextAlignment::Left, 1}, Case{TextAlignment::Center, 5}, Case{TextAlignment::Right, 9}}) {
        BMFontLayout layout = config->layout("AB\nA", c.alignment);
        // The line break places no glyph, so index 2 is the "A" of the second line.
        ASSERT_EQ(layout.glyphs.size(), 3u);
        const PlacedGlyph& first = layout.glyphs[0];
        const PlacedGlyph& last = layout.glyphs[2];
        EXPECT_FLOAT_EQ(first.origin.x, 1);           // xoffset
        EXPECT_FLOAT_EQ(first.origin.y, 40 - 2 - 14); // top line: box top − yoffset − height
        EXPECT_FLOAT_EQ(last.origin.x, c.secondLineLeft);
        // The bottom line's box top is at 20, one line height above the origin, so this glyph sits
        // at y = 4 and the one in the top line at 24.
        EXPECT_FLOAT_EQ(last.origin.y, 20 - 2 - 14);
    }
    AutoreleasePool::instance().drain();
}

TEST(BMFont, SkipsMissingGlyphsAndListsThemOnce)
{
    BMFontConfiguration* config = font();
    ASSERT_NE(config, nullptr);
    BMFontLayout layout = config->layout("AzAz\xFF", TextAlignment::Left);
    EXPECT_EQ(layout.glyphs.size(), 2u);
    // The 'z' occurs twice but is listed once, in order of first appearance. The invalid byte FF
    // is decoded to the replacement code point, which this font lacks too.
    EXPECT_EQ(layout.missing, (std::vector<uint32_t>{'z', kReplacementCodePoint}));
    // Two advances of 12: missing glyphs take no room.
    EXPECT_FLOAT_EQ(layout.size.width, 24);
    AutoreleasePool::instance().drain();
}

TEST(BMFont, RefusesDamagedFiles)
{
    const std::string good = kFont;
    // Replaces the first match only. If the font text changes and `from` is no longer found,
    // replace throws out_of_range, so a case can't quietly test the undamaged font.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Apart from the cuts, each case breaks one thing in a font that otherwise reads well. The
    // glyph moved to x = 120 would end at 138 on a page 128 wide, and 1114112 is 0x110000, one
    // past the last Unicode code point.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"binary", "BMF\x03garbage"},
        {"truncated before the glyphs", good.substr(0, good.find("chars"))},
        {"no common line", replaced("common lineHeight=20", "commons lineHeight=20")},
        {"zero line height", replaced("lineHeight=20", "lineHeight=0")},
        {"huge line height", replaced("lineHeight=20", "lineHeight=99999999999")},
        {"glyph outside its page", replaced("x=40 y=0 width=18", "x=120 y=0 width=18")},
        {"negative glyph size", replaced("width=10 height=14", "width=-10 height=14")},
        {"glyph on a missing page", replaced("xadvance=10 page=0", "xadvance=10 page=3")},
        {"page id out of range", replaced("page id=0", "page id=9999")},
        {"page without file", replaced("file=\"test_0.png\"", "file=\"\"")},
        {"code point out of range", replaced("char id=65", "char id=1114112")},
        {"number with junk", replaced("x=10 y=0", "x=10px y=0")},
        {"bad kerning", replaced("amount=-2", "amount=")},
        {"fractional code point", replaced("char id=65", "char id=65.5")},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        EXPECT_EQ(BMFontConfiguration::createWithText(text, "", &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(BMFont, RefusesDamagedXmlAndBinaryForms)
{
    const std::string xml = kXmlFont;
    const std::string binary = binaryFont();
    auto xmlReplaced = [&](const std::string& from, const std::string& to) {
        std::string text = xml;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Offsets into the binary form: header (4), info block head (5) and content (19), common (5 + 15).
    const size_t pagesBlock = 4 + 5 + 19 + 5 + 15;
    // The pages block starts at byte 48. Its name begins after the five-byte head and is 10
    // characters long, which puts the zero byte at 63.
    std::string pageWithoutEnd = binary;
    pageWithoutEnd.erase(pagesBlock + 5 + 10, 1); // the page name's zero byte
    // The size follows the type byte, low byte first. Lowering it from 11 to 10 keeps the later
    // blocks aligned, so the missing terminator is the only damage.
    pageWithoutEnd[pagesBlock + 1] = char(10);    // block size without it
    std::string partialChar = binary;
    const size_t charsBlock = pagesBlock + 5 + 11;
    partialChar[charsBlock + 1] = char(99); // 99 bytes: not whole glyphs
    // Removes the last byte of the fifth glyph to match the size of 99, so the kerning block still
    // starts where the reader expects it.
    partialChar.erase(charsBlock + 5 + 99, 1);
    std::string unknownBlock = binary;
    // Byte 4, right after the header, is the type of the first block.
    unknownBlock[4] = char(9);
    std::string version2 = binary;
    version2[3] = char(2);
    // The cuts hit different checks: 6 bytes leave two of the five in a block head, dropping 3
    // bytes leaves the kerning block with 7 of its 10, and 28 bytes end exactly after the info
    // block, so only the absence of the common block is wrong. The XML count of 9 contradicts the
    // five glyphs that follow.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"XML cut short", xml.substr(0, xml.size() / 2)},
        {"XML that is not a font", "<?xml version=\"1.0\"?><plist><dict/></plist>"},
        {"XML with a broken element", xmlReplaced("<char id=\"66\"", "<char id=\"66\" <")},
        {"XML cut short of its glyphs", xmlReplaced("<chars count=\"5\">", "<chars count=\"9\">")},
        {"XML with a fractional page", xmlReplaced("page=\"0\" chnl", "page=\"0.5\" chnl")},
        {"binary header only", "BMF"},
        {"binary of another version", version2},
        {"binary block head cut short", binary.substr(0, 6)},
        {"binary block past the end", binary.substr(0, binary.size() - 3)},
        {"binary page name without its end", pageWithoutEnd},
        {"binary partial glyph", partialChar},
        {"binary unknown block", unknownBlock},
        {"binary without a common block", binary.substr(0, 4 + 5 + 19)},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_EQ(BMFontConfiguration::createWithText(bytes, "", &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
        // A message without line breaks can be logged as a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << name;
    }
}

TEST(BMFont, MissingOrDamagedFileGivesNoFontAndOneLogLine)
{
    test::ScratchRoot root;
    std::string good = kFont;
    // Sixty bytes end inside the info line, before any metrics.
    root.write("cut.fnt", good.substr(0, 60));
    const std::string xml = kXmlFont;
    root.write("cut_xml.fnt", xml.substr(0, xml.size() / 2));
    const std::string binary = binaryFont();
    // Leaves 3 of the 10 bytes in the kerning block, after every glyph has been read in full.
    root.write("cut_binary.fnt", binary.substr(0, binary.size() - 7));
    for (const char* file : {"absent.fnt", "cut.fnt", "cut_xml.fnt", "cut_binary.fnt"}) {
        // Unlike createWithText, create has no error argument, so the log line is the only report
        // of the failure.
        test::LogRecorder log;
        EXPECT_EQ(BMFontConfiguration::create(file), nullptr) << file;
        EXPECT_EQ(log.lines.size(), 1u) << file;
    }
}

TEST(Utf8, DecodesAndReplacesMalformedSequences)
{
    // A three-byte example: E2 96 B6 carries the bits 0x2, 0x16 and 0x36, which join to 0x25B6. A
    // malformed sequence yields one replacement for the whole of it, not one per byte, and
    // decoding then resumes, so the 'x' after the stray byte survives. C0 AF would otherwise give
    // 0x2F, and ED A0 80 would give 0xD800.
    const std::vector<std::pair<std::string, std::vector<uint32_t>>> cases = {
        {"Ab", {'A', 'b'}},
        {"\xE2\x96\xB6", {0x25B6}},
        {"\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE4\xB8", {kReplacementCodePoint}},     // cut short
        {"\xC0\xAF", {kReplacementCodePoint}},     // overlong '/'
        {"\xED\xA0\x80", {kReplacementCodePoint}}, // surrogate
        {"\x80x", {kReplacementCodePoint, 'x'}},   // stray continuation
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(decodeUtf8(text), expected) << text;
}

} // namespace
} // namespace ov
