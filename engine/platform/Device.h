#pragma once
// The device language. An override (the desktop's --lang) wins; otherwise the locale decides:
// the first set one of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG. "zh*" is Chinese;
// an unset, "C" or "POSIX" locale, or a language not in the list, is English.

#include "platform/LanguageType.h"

#include <functional>
#include <optional>
#include <string>

namespace ov {

class Device final {
public:
    /// Reads one environment variable (nullptr when unset); tests pass their own.
    using EnvironmentReader = std::function<const char*(const char* name)>;

    /// The language the game should show, asked anew on every call.
    static LanguageType getCurrentLanguage();
    /// Makes getCurrentLanguage() answer `language` from now on.
    static void setLanguageOverride(LanguageType language);
    /// Lets the locale decide again.
    static void clearLanguageOverride();
    /// The language the player chose (nothing: the locale's); the override, when set, wins.
    static void setLanguagePreference(std::optional<LanguageType> language);
    /// The language of a locale name such as "zh_CN.UTF-8", "en_GB" or "C".
    static LanguageType languageFromLocale(const std::string& locale);
    /// The language the environment asks for (without the override).
    static LanguageType languageFromEnvironment(const EnvironmentReader& getenvFunction);
    /// The language for a two-letter code as `--lang` takes it ("en", "zh"); nothing otherwise.
    static std::optional<LanguageType> languageFromCode(const std::string& code);

private:
    Device() = delete;
};

} // namespace ov
