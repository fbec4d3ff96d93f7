/*
 * Checks how Device chooses a language from locale variables, from an override and from a short
 * code. The first test hands in its own reader, so its cases don't depend on the machine's
 * environment. The second changes state shared by the whole process, the override and LANGUAGE,
 * and clears both before it ends.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <map>

using ov::Device;
using ov::LanguageType;

namespace {

TEST(Device, LocaleVariablesDecideInGettextOrder)
{
    struct Case {
        std::map<std::string, std::string> environment;
        LanguageType expected;
    };
    // Pairs of variables show the order: LANGUAGE beats LC_ALL, LC_ALL beats LC_MESSAGES, and that
    // beats LANG. In a LANGUAGE list the first entry counts, so "en:zh" gives English even with
    // LANG at zh_CN. An empty variable is passed over as if unset. Region, encoding and letter
    // case don't matter, and an unknown language such as "xx_YY" falls back to English.
    const Case cases[] = {
        {{}, LanguageType::English},
        {{{"LANG", "zh_CN.UTF-8"}}, LanguageType::Chinese},
        {{{"LANG", "zh_TW"}}, LanguageType::Chinese},
        {{{"LANG", "zh"}}, LanguageType::Chinese},
        {{{"LANG", "ZH_cn"}}, LanguageType::Chinese},
        {{{"LANG", "en_US.UTF-8"}}, LanguageType::English},
        {{{"LANG", "C"}}, LanguageType::English},
        {{{"LANG", "POSIX"}}, LanguageType::English},
        {{{"LANG", "de_DE@euro"}}, LanguageType::German},
        {{{"LANG", "xx_YY"}}, LanguageType::English},
        {{{"LANG", "zh_CN"}, {"LC_MESSAGES", "en_GB"}}, LanguageType::English},
        {{{"LC_MESSAGES", "en_GB"}, {"LC_ALL", "zh_CN"}}, LanguageType::Chinese},
        {{{"LC_ALL", "en_US"}, {"LANGUAGE", "zh_CN:en"}}, LanguageType::Chinese},
        {{{"LANGUAGE", "en:zh"}, {"LANG", "zh_CN"}}, LanguageType::English},
        {{{"LANGUAGE", ""}, {"LANG", "zh_CN"}}, LanguageType::Chinese},
        {{{"LANGUAGE", ":zh"}, {"LANG", "zh_CN"}}, LanguageType::Chinese},
        {{{"LC_ALL", ""}, {"LANG", "zh_CN"}}, LanguageType::Chinese},
    };
    for (const Case& c : cases) {
        std::string description;
        for (const auto& [name, value] : c.environment) description += name + "=" + value + " ";
        SCOPED_TRACE(description);
        // Null means unset and "" means set but empty, as with getenv. The pointer refers into the
        // case's own map, which outlives the call.
        auto reader = [&c](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(Device::languageFromEnvironment(reader), c.expected);
    }
}

TEST(Device, OverrideWinsUntilCleared)
{
    Device::setLanguageOverride(LanguageType::Chinese);
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
    Device::setLanguageOverride(LanguageType::English);
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
    // Needed before the environment is tried, since an override would hide it. LANGUAGE is the
    // variable to set because it outranks whatever LC_ALL or LANG the machine has.
    Device::clearLanguageOverride();
    ::setenv("LANGUAGE", "zh_CN", 1);
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese) << "asked anew, not cached";
    ::setenv("LANGUAGE", "en_US", 1);
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
    ::unsetenv("LANGUAGE");
}

TEST(Device, LanguageCodes)
{
    EXPECT_EQ(Device::languageFromCode("en"), LanguageType::English);
    EXPECT_EQ(Device::languageFromCode("zh"), LanguageType::Chinese);
    EXPECT_FALSE(Device::languageFromCode("").has_value());
    // Unlike a locale variable, a code gets no case folding, no region stripping and no English
    // fallback.
    EXPECT_FALSE(Device::languageFromCode("EN-us").has_value());
    // Pins the number itself, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(LanguageType::Chinese), 1);
}

} // namespace
