/*
 * Checks the property list reader: parsePlist, which builds a tree of PlistValue from XML text,
 * and the small parsers for points, sizes and rectangles written as text in braces. Good input is
 * compared value by value; damaged input must give no result, and for parsePlist a message as
 * well.
 */
#include "assets/Plist.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// The error pointer may be null, so parsePlist has to cope with a caller that wants no message.
std::optional<PlistValue> parse(const std::string& xml, std::string* error = nullptr)
{
    return parsePlist(xml.data(), xml.size(), error);
}

TEST(Plist, ReadsEveryValueKind)
{
    auto root = parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>tex.png</string>
  <key>count</key><integer>-42</integer>
  <key>ratio</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>list</key><array><integer>1</integer><string>two</string></array>
  <key>inner</key><dict><key>x</key><real>1e3</real></dict>
</dict></plist>)");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDictionary());
    EXPECT_EQ(root->find("name")->asString(), "tex.png");
    EXPECT_EQ(root->find("count")->asInt(), -42);
    EXPECT_DOUBLE_EQ(root->find("ratio")->asNumber(), 0.25);
    EXPECT_TRUE(root->find("on")->asBool());
    // Passing true makes this check meaningful: the result can be false only if the stored element
    // was read, not if the argument came back.
    EXPECT_FALSE(root->find("off")->asBool(true));
    ASSERT_EQ(root->find("list")->items().size(), 2u);
    EXPECT_EQ(root->find("list")->items()[1].asString(), "two");
    EXPECT_DOUBLE_EQ(root->find("inner")->find("x")->asNumber(), 1000);
    EXPECT_EQ(root->find("missing"), nullptr);
    EXPECT_EQ(root->members().front().first, "name"); // file order kept
}

TEST(Plist, RefusesDamagedText)
{
    // Two levels deeper than kPlistMaxDepth, with each array properly closed, so the nesting
    // itself is the reason for the refusal.
    std::string deep = "<plist>";
    for (int i = 0; i < kPlistMaxDepth + 2; ++i) deep += "<array>";
    for (int i = 0; i < kPlistMaxDepth + 2; ++i) deep += "</array>";
    deep += "</plist>";
    // The number cases guard against lenient conversion: 12abc starts with valid digits, and nan
    // is a word that the standard library's own conversions accept as a floating-point value.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", "<plist version=\"1.0\"><dict><key>frames</key><dict><key>a.png</key><dict>"},
        {"not xml", "frames = { a = 1 }"},
        {"no plist element", "<dict><key>a</key><string>b</string></dict>"},
        {"empty plist", "<plist></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>b</string></dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><colour>red</colour></dict></plist>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>"},
        {"bad real", "<plist><dict><key>a</key><real>nan</real></dict></plist>"},
        {"too deep", deep},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        EXPECT_FALSE(parse(text, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(Plist, ReadsGeometryTexts)
{
    // The same variables are used again for the damaged texts below, so those checks look at the
    // return value alone and not at what is left in the output.
    Rect r;
    EXPECT_TRUE(parsePlistRect("{{2,4},{30,40}}", r));
    EXPECT_EQ(r, Rect(2, 4, 30, 40));
    EXPECT_TRUE(parsePlistRect("{ {1.5, -2}, {3,4} }", r));
    EXPECT_EQ(r, Rect(1.5f, -2, 3, 4));
    Vec2 p;
    EXPECT_TRUE(parsePlistPoint("{-3,7.5}", p));
    EXPECT_EQ(p, Vec2(-3, 7.5f));
    Size s;
    EXPECT_TRUE(parsePlistSize("{64,32}", s));
    EXPECT_EQ(s, Size(64, 32));

    // The whole text has to match: a wrong separator, a missing brace, a missing number and a
    // trailing character are each refused.
    for (const char* bad : {"", "{1,2", "{1;2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2},{3,4}}x", "{a,b}"}) {
        EXPECT_FALSE(parsePlistRect(bad, r)) << bad;
    }
    // inf would convert as a float, but a coordinate has to be finite.
    for (const char* bad : {"", "{1}", "1,2", "{1,2}}", "{1,inf}"}) EXPECT_FALSE(parsePlistPoint(bad, p)) << bad;
}

} // namespace
} // namespace ov
