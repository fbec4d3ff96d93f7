/*
 * Loads the resource tables and the files they name into plain maps and lists for the tests. The
 * constructor reads the manifest first, since its entries decide which atlases and fonts are
 * opened afterwards. Tables go through readFile and rows, atlases through pugixml and valueOf,
 * fonts through intField and strField. Loading does not stop at a fault it detects: it adds a line
 * to problems and goes on.
 */
#include "ResourceFiles.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace restest {

// The root is a macro that the build has to define as a string literal.
std::string resourceRoot() { return OVINDO_RESOURCE_ROOT; }
std::string packagedDir() { return resourceRoot() + "/iPhoneHD"; }

bool exists(const std::string& path)
{
    struct stat st {};
    // A directory of that name does not count, only a regular file (or a link to one).
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // When the file cannot be opened nothing is copied, so a missing file and an empty one both
    // give "".
    s << in.rdbuf();
    return s.str();
}

// The first byte tells the length of a sequence and gives the top bits; each further byte adds
// six. "▶" is E2 96 B6: 0x2, then 0x96, then 0x25B6. A stray continuation byte is taken as a
// character of its own.
std::vector<unsigned> codepoints(const std::string& s)
{
    std::vector<unsigned> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
            cp = c & 0x07u;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0Fu;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1Fu;
            len = 2;
        }
        // The second condition stops at the end of the text when the last sequence is cut short;
        // the bits read so far are kept.
        for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += len;
    }
    return out;
}

namespace {

std::vector<std::vector<std::string>> rows(const std::string& path)
{
    std::vector<std::vector<std::string>> out;
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Starts with one field, so each row has at least r[0]. Adjacent tabs give empty fields:
        // "a", tab, tab, "b" makes three.
        std::vector<std::string> f(1);
        for (char c : line) {
            if (c == '\t')
                f.emplace_back();
            else
                f.back() += c;
        }
        out.push_back(f);
    }
    return out;
}

// "{{x,y},{w,h}}" → rectangle.
bool parseRect(const std::string& s, Rect* r)
{
    // sscanf counts the numbers it stored; fewer than four means the text has another form, and r
    // may then be partly filled.
    return std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &r->x, &r->y, &r->w, &r->h) == 4;
}

// Value node that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* key)
{
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::string(k.text().get()) == key) return k.next_sibling();
    }
    // A null node, on which pugixml lookups give null nodes and empty text. Callers can therefore
    // chain lookups without checking each step.
    return {};
}

// The space in front makes the key match as a whole word. In " char id=65 x=10" the key "x" is
// found at 11, and 11 + 1 + 2 skips the space, the key and the "=" to reach "10". -1 stands for a
// missing field.
int intField(const std::string& line, const std::string& key)
{
    const auto at = line.find(" " + key + "=");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 2);
}

std::string strField(const std::string& line, const std::string& key)
{
    const auto at = line.find(" " + key + "=\"");
    if (at == std::string::npos) return {};
    // The 3 covers the space, the "=" and the opening quote.
    const auto from = at + key.size() + 3;
    return line.substr(from, line.find('"', from) - from);
}

} // namespace

ResourceFiles::ResourceFiles(const std::string& root)
{
    const std::string packaged = root + "/iPhoneHD";
    for (const auto& r : rows(root + "/manifest.txt")) {
        // Short rows are filled up with empty strings; only frame rows need the third column.
        entries.push_back({r[0], r.size() > 1 ? r[1] : "", r.size() > 2 ? r[2] : ""});
    }
    // A manifest that is missing, empty or short of a kind would let every check over it pass
    // without looking at anything.
    for (const char* kind : kListedKinds) {
        if (ofKind(kind).empty()) problems.push_back(std::string("the manifest names no ") + kind);
    }
    for (const auto& r : rows(root + "/sizes.tsv")) {
        // Keys look like "frame:egg.png", so a frame and a file of the same name keep separate
        // sizes. For a repeated key the last row wins.
        if (r.size() >= 4) sizes[r[0] + ":" + r[1]] = {std::atof(r[2].c_str()), std::atof(r[3].c_str())};
    }
    for (const auto& r : rows(root + "/texts.tsv")) {
        if (r.size() < 2) continue;
        std::string t;
        for (std::size_t i = 0; i < r[1].size(); ++i) {
            if (r[1][i] == '\\' && i + 1 < r[1].size() && r[1][i + 1] == 'n') {
                t += '\n';
                ++i;
            } else {
                t += r[1][i];
            }
        }
        texts.emplace_back(r[0], t);
    }
    for (const Entry& e : ofKind("atlas")) {
        pugi::xml_document doc;
        if (!doc.load_file((packaged + "/" + e.name).c_str())) {
            problems.push_back("cannot parse " + e.name);
            // An atlas that cannot be parsed gets no entry in atlases.
            continue;
        }
        // Hides the constructor's root inside this loop; paths here are built from packaged.
        const pugi::xml_node root = doc.child("plist").child("dict");
        Atlas a;
        const pugi::xml_node meta = valueOf(root, "metadata");
        a.texture = valueOf(meta, "textureFileName").text().get();
        // Width and height stay 0 when the size is missing or has another form.
        std::sscanf(valueOf(meta, "size").text().get(), "{%d,%d}", &a.width, &a.height);
        const pugi::xml_node frames = valueOf(root, "frames");
        for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
            const pugi::xml_node d = k.next_sibling("dict");
            Rect r;
            if (!parseRect(valueOf(d, "frame").text().get(), &r))
                problems.push_back("bad frame rectangle of " + std::string(k.text().get()));
            // Stored even when the rectangle was bad, so the name is still found and problems
            // tells of the fault.
            a.frames[k.text().get()] = r;
            a.sourceSizes[k.text().get()] = valueOf(d, "sourceSize").text().get();
        }
        atlases[e.name] = a;
    }
    for (const Entry& e : ofKind("font")) {
        std::istringstream in(readFile(packaged + "/" + e.name));
        std::string line;
        BitmapFont f;
        while (std::getline(in, line)) {
            // The added space lets the line's first word match like the others. The space after "
            // char " in turn keeps the "chars count=" line out.
            line = " " + line;
            if (line.rfind(" common ", 0) == 0) {
                f.scaleW = intField(line, "scaleW");
                f.scaleH = intField(line, "scaleH");
                f.lineHeight = intField(line, "lineHeight");
            } else if (line.rfind(" page ", 0) == 0) {
                f.page = strField(line, "file");
            } else if (line.rfind(" char ", 0) == 0) {
                f.chars[static_cast<unsigned>(intField(line, "id"))] = {
                    intField(line, "x"), intField(line, "y"), intField(line, "width"), intField(line, "height")};
            }
        }
        // Also catches a font file that is missing, since it reads as empty text.
        if (f.page.empty()) problems.push_back(e.name + " has no page");
        fonts[e.name] = f;
    }
}

// Returns copies in manifest order; an unknown kind gives an empty list.
std::vector<Entry> ResourceFiles::ofKind(const std::string& kind) const
{
    std::vector<Entry> out;
    for (const Entry& e : entries) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

} // namespace restest
