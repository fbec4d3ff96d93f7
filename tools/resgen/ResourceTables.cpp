/*
 * Reads the generator's three tab-separated tables into memory and answers lookups from them.
 * Lines are split into rows of fields first, and load then checks and converts each row, stopping
 * at the first bad one. Lookups are valid only after a load that returned true.
 */
#include "ResourceTables.h"

#include <cstdlib>
#include <fstream>

namespace resgen {

// Keeps empty fields, so n tabs always give n + 1 fields and columns stay in place: "a", tab, tab,
// "b" gives three. Carriage returns are dropped, which lets files with Windows line ends load.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> out;
    std::string field;
    for (char c : line) {
        if (c == '\t') {
            out.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    out.push_back(field);
    return out;
}

namespace {

// Appends to rows without clearing them, so load has to empty the vector between files.
bool readLines(const std::string& path, std::vector<std::vector<std::string>>* rows, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        rows->push_back(splitTabs(line));
    }
    return true;
}

// Only a backslash followed by n is replaced; other backslashes, a final one included, stay as
// they are.
std::string unescape(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

bool ResourceTables::load(const std::string& dir, std::string* error)
{
    std::vector<std::vector<std::string>> rows;
    if (!readLines(dir + "/manifest.txt", &rows, error)) return false;
    for (const auto& r : rows) {
        if (r.size() < 2) {
            *error = "manifest.txt: a line without a name";
            return false;
        }
        manifest_.push_back({r[0], r[1], r.size() > 2 ? r[2] : std::string()});
    }
    rows.clear();
    if (!readLines(dir + "/sizes.tsv", &rows, error)) return false;
    for (const auto& r : rows) {
        if (r.size() < 4) {
            *error = "sizes.tsv: a line needs KIND, NAME, WIDTH and HEIGHT";
            return false;
        }
        PictureSize s;
        // atof gives 0 for text that is not a number, so the check below also rejects such fields.
        s.width = std::atof(r[2].c_str());
        s.height = std::atof(r[3].c_str());
        s.derivation = r.size() > 4 ? r[4] : "";
        if (s.width <= 0 || s.height <= 0) {
            *error = "sizes.tsv: bad size for " + r[1];
            return false;
        }
        // A repeated kind and name replaces the earlier size.
        sizes_[r[0] + ":" + r[1]] = s;
    }
    rows.clear();
    if (!readLines(dir + "/texts.tsv", &rows, error)) return false;
    for (const auto& r : rows) {
        if (r.size() < 2) {
            *error = "texts.tsv: a line needs FONT and TEXT";
            return false;
        }
        texts_.push_back({r[0], unescape(r[1])});
    }
    return true;
}

// The pointer refers into the map and needs this object to stay alive.
const PictureSize* ResourceTables::size(const std::string& kind, const std::string& name) const
{
    auto it = sizes_.find(kind + ":" + name);
    return it == sizes_.end() ? nullptr : &it->second;
}

std::vector<ManifestEntry> ResourceTables::ofKind(const std::string& kind) const
{
    std::vector<ManifestEntry> out;
    for (const auto& e : manifest_) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

} // namespace resgen
