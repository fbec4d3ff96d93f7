#pragma once
// One value of an XML property list: a text, a number, a flag, an array or a dictionary.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ov {

class PlistValue final {
public:
    enum class Type { None, String, Integer, Real, Boolean, Array, Dictionary };
    using Members = std::vector<std::pair<std::string, PlistValue>>;

    PlistValue() = default;
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);
    static PlistValue makeArray(std::vector<PlistValue> items);
    static PlistValue makeDictionary(Members members);

    Type type() const { return type_; }
    bool isDictionary() const { return type_ == Type::Dictionary; }
    bool isArray() const { return type_ == Type::Array; }

    /// The text of a string (empty for other types).
    const std::string& asString() const { return text_; }
    /// Integers, reals and numeric strings as a number; `fallback` for anything else.
    double asNumber(double fallback = 0) const;
    /// asNumber() truncated to int (clamped to the int range).
    int asInt(int fallback = 0) const;
    /// Booleans, non-zero numbers and the strings "true"/"YES"/"1" are true.
    bool asBool(bool fallback = false) const;

    /// Member `key` of a dictionary (the last one when repeated), or nullptr (also for non-dictionaries).
    const PlistValue* find(const std::string& key) const;
    /// Items of an array (empty for other types).
    const std::vector<PlistValue>& items() const { return items_; }
    /// Members of a dictionary in file order (empty for other types).
    const Members& members() const { return members_; }

private:
    Type type_ = Type::None;
    std::string text_;
    double number_ = 0;
    bool flag_ = false;
    std::vector<PlistValue> items_;
    Members members_;
};

} // namespace ov
