/*
 * Builds and reads the tagged values that make up a property-list tree. Each make function sets
 * the type and the one field that belongs to it, leaving the others at their defaults. The as...
 * readers convert between types where that makes sense and otherwise return the caller's fallback,
 * so callers need not check the type first.
 */
#include "assets/PlistValue.h"

#include "core/ParseNumber.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace ov {

PlistValue PlistValue::makeString(std::string text)
{
    PlistValue v;
    v.type_ = Type::String;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::makeInteger(int64_t value)
{
    PlistValue v;
    v.type_ = Type::Integer;
    // Integers share the double field with reals, so they are exact only up to 2^53 in magnitude.
    v.number_ = double(value);
    return v;
}

PlistValue PlistValue::makeReal(double value)
{
    PlistValue v;
    v.type_ = Type::Real;
    v.number_ = value;
    return v;
}

PlistValue PlistValue::makeBoolean(bool value)
{
    PlistValue v;
    v.type_ = Type::Boolean;
    v.flag_ = value;
    return v;
}

PlistValue PlistValue::makeArray(std::vector<PlistValue> items)
{
    PlistValue v;
    v.type_ = Type::Array;
    v.items_ = std::move(items);
    return v;
}

PlistValue PlistValue::makeDictionary(Members members)
{
    PlistValue v;
    v.type_ = Type::Dictionary;
    v.members_ = std::move(members);
    return v;
}

double PlistValue::asNumber(double fallback) const
{
    switch (type_) {
    case Type::Integer:
    case Type::Real: return number_;
    case Type::Boolean: return flag_ ? 1 : 0;
    // Numbers written as <string> count too, after leading whitespace and one '+' are skipped;
    // empty or non-finite text gives the fallback.
    case Type::String: {
        const char* begin = text_.data();
        const char* end = begin + text_.size();
        while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) ++begin;
        if (begin < end && *begin == '+') ++begin;
        double value = 0;
        if (!parseDouble(begin, end, value) || !std::isfinite(value)) return fallback;
        return value;
    }
    default: return fallback;
    }
}

int PlistValue::asInt(int fallback) const
{
    // NaN serves as the "no number" mark, since any ordinary fallback could also be a real value.
    double value = asNumber(std::nan(""));
    if (std::isnan(value)) return fallback;
    // Clamped before the cast, because converting an out-of-range double to int is undefined. So
    // 3e9 gives INT_MAX, while -2.7 truncates to -2.
    if (value >= double(INT_MAX)) return INT_MAX;
    if (value <= double(INT_MIN)) return INT_MIN;
    return int(value);
}

bool PlistValue::asBool(bool fallback) const
{
    switch (type_) {
    case Type::Boolean: return flag_;
    case Type::Integer:
    case Type::Real: return number_ != 0;
    case Type::String:
        // The match is exact: "TRUE" or " yes" gives the fallback.
        if (text_ == "true" || text_ == "YES" || text_ == "yes" || text_ == "1") return true;
        if (text_ == "false" || text_ == "NO" || text_ == "no" || text_ == "0") return false;
        return fallback;
    default: return fallback;
    }
}

// A linear search from the back. The pointer refers into this value, so it must not outlive it.
const PlistValue* PlistValue::find(const std::string& key) const
{
    // A key given twice keeps its last value, as property-list readers usually do.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        if (it->first == key) return &it->second;
    }
    return nullptr;
}

} // namespace ov
