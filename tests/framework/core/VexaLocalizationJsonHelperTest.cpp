/*
 * Checks how localisation dictionaries in JSON are parsed and how the device's language is worked
 * out. A dictionary is an array of objects, each naming its language beside its key and text
 * pairs; the component passes the data to the helper, and the texts of the current language
 * replace the old ones only if the whole parse succeeds. Language detection reads locale variables
 * from the environment and maps the name found there to a language. The tests run on tables of
 * cases, with a test world collecting the warnings.
 */
#include "framework/core/VexaLocalizationJsonHelper.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::appfw::Language;
using Texts = std::map<std::string, std::string>;

struct ParseCase {
    const char* Name;
    Language Current;
    const char* Dictionary;
    bool Parsed;
    // The component's texts afterwards; it held {"Held": "old"} before.
    Texts After;
    // A warning the parse logs; empty for none.
    const char* Warning;
};

// Must stay above the case table, which copies it while globals are initialised in order of
// declaration.
const Texts kHeld{{"Held", "old"}};

class VexaLocalizationJsonHelperParse : public ::testing::TestWithParam<ParseCase> {
protected:
    // Looks up each candidate key and keeps those the component knows, so keys that should be
    // absent can be asked for as well.
    Texts Held(const engine::appfw::LocalizationComponent& localization, const Texts& candidates) {
        Texts found;
        for (const auto& [key, value] : candidates) {
            (void)value;
            if (const auto text = localization.GetRawString(key))
                found[key] = *text;
        }
        return found;
    }

    engine::testing::World world;
};

// Starts from one old text, so each case shows whether it was replaced or kept. A failed parse
// must leave it in place even when some blocks had been read before the error.
TEST_P(VexaLocalizationJsonHelperParse, ReplacesTheTextsOnlyWhenTheDictionaryParsesWhole) {
    const ParseCase& c = GetParam();
    engine::appfw::LocalizationComponent localization;
    localization.SetLocalizationHelper(std::make_shared<VexaLocalizationJsonHelper>());
    localization.SetLanguage(c.Current);
    ASSERT_TRUE(localization.AddRawString("Held", "old"));

    EXPECT_EQ(localization.ParseData(c.Dictionary), c.Parsed);

    Texts candidates = c.After;
    // Besides the expected keys, asks for the old key and for those used in the case data, so that
    // a text wrongly kept or wrongly added shows up in the comparison.
    candidates.insert(kHeld.begin(), kHeld.end());
    for (const char* key : {"A", "B", "X"})
        candidates.emplace(key, "");
    EXPECT_EQ(Held(localization, candidates), c.After);
    // The lookup sees nothing but the candidate keys; the count catches any others.
    EXPECT_EQ(localization.DictionaryCount(), static_cast<int>(c.After.size()));
    // A case without an expected warning demands that none was logged at all.
    if (*c.Warning)
        EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, c.Warning)) << c.Warning;
    else
        EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0u);
}

// Failure and "nothing found" are different outcomes. A repeated key, an empty key, a null value
// or an element without a language returns false. Data with no block for the current language,
// such as "english" when English is wanted, returns true with a warning; both keep the old texts.
// Blocks of the same language add up, so A from the first and B from the third end up together.
// Values that are not strings are stored as compact JSON, for instance 3 as "3".
const ParseCase kParseCases[] = {
    {"OnlyTheCurrentLanguagesBlockIsRead",
     Language::Spanish,
     R"([{"Language": "English", "A": "a"}, {"Language": "Spanish", "B": "b"}])",
     true,
     {{"B", "b"}},
     ""},
    {"TwoBlocksOfOneLanguageBothAdd",
     Language::Spanish,
     R"([{"Language": "Spanish", "A": "1"}, {"Language": "English", "X": "x"}, {"Language": "Spanish", "B": "2"}])",
     true,
     {{"A", "1"}, {"B", "2"}},
     ""},
    {"KeyRepeatedInASecondBlockFails", Language::Spanish,
     R"([{"Language": "Spanish", "A": "1"}, {"Language": "Spanish", "A": "2", "B": "b"}])", false, kHeld,
     "Can not add raw string with key 'A' which may be invalid or duplicate."},
    {"ElementWithoutLanguageAfterTheBlockFails", Language::English,
     R"([{"Language": "English", "A": "a"}, {"B": "b"}])", false, kHeld, "Can not parse dictionary data"},
    {"LanguageComparedExactly", Language::English, R"([{"Language": "english", "A": "a"}])", true, kHeld,
     "holds no text of English"},
    {"EmptyKeyFails", Language::English, R"([{"Language": "English", "A": "a", "": "x"}])", false, kHeld,
     "Can not parse dictionary data"},
    {"NullValueFails", Language::English, R"([{"Language": "English", "A": "a", "B": null}])", false, kHeld,
     "Can not parse dictionary data"},
    {"NullLanguageFails", Language::English, R"([{"Language": null, "A": "a"}])", false, kHeld,
     "Can not parse dictionary data"},
    {"ValuesOfOtherKindsTakeTheirJsonText",
     Language::English,
     R"([{"Language": "English", "A": 3, "B": true, "X": [1, {"k": "v"}]}])",
     true,
     {{"A", "3"}, {"B", "true"}, {"X", R"([1,{"k":"v"}])"}},
     ""},
    {"MalformedJsonFails", Language::English, R"([{"Language": "English", "A": )", false, kHeld,
     "Can not parse dictionary data"},
    {"ElementThatIsNotAnObjectFails", Language::English, R"([{"Language": "English", "A": "a"}, 7])", false, kHeld,
     "Can not parse dictionary data"},
    {"TopLevelObjectFails", Language::English, R"({"Language": "English", "A": "a"})", false, kHeld,
     "Can not parse dictionary data"},
    {"EmptyArrayKeepsTheTexts", Language::English, "[]", true, kHeld, "holds no text of English"},
    {"BlankTextKeepsTheTexts", Language::English, " \n", true, kHeld, "holds no text of English"},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Dictionaries, VexaLocalizationJsonHelperParse, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

struct LocaleCase {
    const char* Name;
    const char* Locale;
    Language Expected;
};

class VexaLocalizationJsonHelperLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(VexaLocalizationJsonHelperLocale, MapsTheDevicesLanguage) {
    EXPECT_EQ(VexaLocalizationJsonHelper::FromLocale(GetParam().Locale), GetParam().Expected);
}

// The language code decides, in any letter case and with either "_" or "-" after it; encoding and
// modifier are ignored. Chinese also looks at region or script: zh and zh_CN are simplified, zh_TW
// and zh-Hant-HK traditional. A code with no match of its own, such as hi or cy, falls back to
// English, whereas "C", "POSIX" and an empty name stay unspecified.
const LocaleCase kLocaleCases[] = {
    {"German", "de_DE.UTF-8", Language::German},
    {"SpanishMexico", "es_MX", Language::Spanish},
    {"JapaneseWithModifier", "ja_JP.eucJP@euro", Language::Japanese},
    {"UpperCaseCode", "FR-ca", Language::French},
    {"ChineseWithoutRegion", "zh", Language::ChineseSimplified},
    {"ChineseMainland", "zh_CN.UTF-8", Language::ChineseSimplified},
    {"ChineseTaiwan", "zh_TW.UTF-8", Language::ChineseTraditional},
    {"ChineseTraditionalScript", "zh-Hant-HK", Language::ChineseTraditional},
    {"PortugueseBrazil", "pt_BR.UTF-8", Language::PortuguesePortugal},
    {"NorwegianBokmal", "nb_NO", Language::Norwegian},
    {"Croatian", "hr_HR", Language::SerboCroatian},
    {"Vietnamese", "vi_VN", Language::Vietnamese},
    {"Hindi", "hi_IN", Language::English},
    {"Welsh", "cy_GB", Language::English},
    {"English", "en_GB.UTF-8", Language::English},
    {"CLocale", "C.UTF-8", Language::Unspecified},
    {"Posix", "POSIX", Language::Unspecified},
    {"Empty", "", Language::Unspecified},
};

INSTANTIATE_TEST_SUITE_P(Locales, VexaLocalizationJsonHelperLocale, ::testing::ValuesIn(kLocaleCases),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.Name); });

// Sets the locale variables for one test and puts them back.
class LocaleEnvironment {
public:
    // Starts the test with all three variables unset, whatever the machine running it has
    // configured.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied before the variable is removed, because the pointer from getenv
            // may not survive a change of the environment. An unset variable is stored as nullopt,
            // which keeps it apart from one set to "".
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Runs on any exit from the test, so the changed variables do not leak into later tests of the
    // same process.
    ~LocaleEnvironment() {
        for (const auto& [name, value] : m_Saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

// Sets the variables from the weakest to the strongest: LANG gives Italian, LC_MESSAGES overrides
// it with Korean, and LC_ALL with Thai. An empty LC_ALL counts as unset, so Korean holds in
// between.
TEST(VexaLocalizationJsonHelper, SystemLanguageTakesTheFirstLocaleVariableThatIsSet) {
    LocaleEnvironment environment;
    const VexaLocalizationJsonHelper helper;
    EXPECT_EQ(helper.SystemLanguage(), Language::Unspecified);
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(helper.SystemLanguage(), Language::Italian);
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(helper.SystemLanguage(), Language::Korean);
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(helper.SystemLanguage(), Language::Korean);
    setenv("LC_ALL", "th_TH", 1);
    EXPECT_EQ(helper.SystemLanguage(), Language::Thai);
}

// A valid name logs no warning, and neither call puts a text into the component.
TEST(VexaLocalizationExtension, LoadDictionaryOnlyWarnsOfAnEmptyName) {
    engine::testing::World world;
    engine::appfw::LocalizationComponent localization;
    VexaLocalizationExtension::LoadDictionary(localization, "Default", VexaLoadType::Json);
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 0u);
    VexaLocalizationExtension::LoadDictionary(localization, "", VexaLoadType::Json);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Dictionary name is invalid."));
    EXPECT_EQ(localization.DictionaryCount(), 0);
}

} // namespace
