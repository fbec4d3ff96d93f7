/*
 * Picks the language to show: the override first, then the stored preference, then the process
 * environment. Locale names are cut down to a lowercase code and looked up in one table, with
 * English as the fallback. Nothing is cached, so a changed setting shows on the next query.
 */
#include "platform/Device.h"

#include <cctype>
#include <cstdlib>

namespace ov {

namespace {

/// The locale variables in the order that decides, as gettext reads them.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct LanguageCode {
    const char* code;
    LanguageType language;
};

constexpr LanguageCode kLanguageCodes[] = {
    {"en", LanguageType::English},  {"zh", LanguageType::Chinese},    {"fr", LanguageType::French},
    {"it", LanguageType::Italian},  {"de", LanguageType::German},     {"es", LanguageType::Spanish},
    {"nl", LanguageType::Dutch},    {"ru", LanguageType::Russian},    {"ko", LanguageType::Korean},
    {"ja", LanguageType::Japanese}, {"pt", LanguageType::Portuguese}, {"ar", LanguageType::Arabic},
};

std::optional<LanguageType>& languageOverride()
{
    static std::optional<LanguageType> value;
    return value;
}

std::optional<LanguageType>& languagePreference()
{
    static std::optional<LanguageType> value;
    return value;
}

} // namespace

LanguageType Device::getCurrentLanguage()
{
    if (languageOverride()) return *languageOverride();
    if (languagePreference()) return *languagePreference();
    return languageFromEnvironment([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

void Device::setLanguageOverride(LanguageType language) { languageOverride() = language; }

void Device::clearLanguageOverride() { languageOverride().reset(); }

void Device::setLanguagePreference(std::optional<LanguageType> language) { languagePreference() = language; }

LanguageType Device::languageFromLocale(const std::string& locale)
{
    // "zh_CN.UTF-8@variant": the language is the letters before the first '_', '.', '@' or '-'.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // The cast matters for non-ASCII bytes: where char is signed they are negative, and
        // std::tolower is undefined for such values.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return languageFromCode(code).value_or(LanguageType::English);
}

LanguageType Device::languageFromEnvironment(const EnvironmentReader& getenvFunction)
{
    for (const char* name : kLocaleVariables) {
        const char* value = getenvFunction(name);
        // An empty variable counts as unset, so LC_ALL="" still lets LANG decide.
        if (!value || value[0] == '\0') continue;
        std::string locale(value);
        if (std::string(name) == "LANGUAGE") {
            // A priority list "zh_CN:en"; its first entry is the language asked for.
            locale = locale.substr(0, locale.find(':'));
            // ":en" has an empty first entry; the search moves on to LC_ALL and does not try "en".
            if (locale.empty()) continue;
        }
        // The first usable variable settles it, even with an unlisted language: LC_ALL=C with
        // LANG=zh_CN gives English.
        return languageFromLocale(locale);
    }
    return LanguageType::English;
}

// The match is exact and case-sensitive, so "ZH" finds nothing here, while languageFromLocale()
// lowercases before it asks.
std::optional<LanguageType> Device::languageFromCode(const std::string& code)
{
    for (const LanguageCode& entry : kLanguageCodes) {
        if (code == entry.code) return entry.language;
    }
    return std::nullopt;
}

} // namespace ov
