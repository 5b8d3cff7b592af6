/*
 * Checks how text becomes faces, glyphs and advances: fallback between scripts, bold, marks and
 * ligatures, measuring, and the handling of invalid text, absent fonts and broken font files.
 * Expected faces come from asking fontconfig directly, so the tests follow whatever fonts the
 * machine has. Tests that need a known set of fonts turn the system fonts off and list files
 * copied into a test world's data folder. Characters are indexed by UTF-16 unit and lead to their
 * glyphs through FirstGlyph and GlyphCount.
 */
#include "engine/video/FontSystem.h"

#include "engine/base/LogCapture.h"
#include "engine/base/Utf16.h"
#include "engine/testing/World.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::video;

namespace {

// What fontconfig itself answers for the default sans-serif face of a language that has the character.
FontSource FontconfigChoice(const std::string& language, char32_t character) {
    // A configuration loaded just for this call keeps the answer independent of the FontSystem
    // under test. It is owned here and has to be destroyed on both ways out.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    // The pattern holds its own reference to the set, so the local one can be released at once.
    FcCharSetDestroy(charset);
    // FcFontMatch expects a pattern that has been through both steps: first the substitution rules
    // of the configuration, then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    FontSource source;
    // Without a match the returned source stays empty, which callers detect by its empty Path or
    // Family.
    if (font == nullptr) {
        FcConfigDestroy(config);
        return source;
    }
    FcChar8* text = nullptr;
    // The string belongs to the font pattern, so it is copied into source before the pattern is
    // destroyed below.
    if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch)
        source.Path = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(font, FC_INDEX, 0, &source.Index);
    if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch)
        source.Family = reinterpret_cast<const char*>(text);
    FcPatternDestroy(font);
    FcConfigDestroy(config);
    return source;
}

FontSystem::Options WithLanguage(const std::string& language) {
    FontSystem::Options options;
    // Languages share many characters, Han ones above all, so the language helps to decide which
    // face serves them.
    options.Language = language;
    return options;
}

struct ScriptCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* Name;
    const char* Text;
    // The one code point in Text, so that FaceFor and Shape are asked about the same character.
    char32_t Character;
    const char* Language;
};

class FontFallback : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(FontFallback, EachScriptFindsTheFaceFontconfigNamesForIt) {
    const ScriptCase& script = GetParam();
    FontSystem fonts(WithLanguage(script.Language));
    const int face = fonts.FaceFor(script.Character);
    ASSERT_GE(face, 0);
    const FontSource expected = FontconfigChoice(script.Language, script.Character);
    EXPECT_FALSE(expected.Family.empty());
    // Only the family is compared, so another file of the same family passes too.
    EXPECT_EQ(fonts.Source(face).Family, expected.Family);

    const ShapedText text = fonts.Shape(script.Text, 24);
    ASSERT_TRUE(text.HasFont);
    EXPECT_EQ(text.MissingGlyphs, 0);
    ASSERT_EQ(text.Glyphs.size(), 1u);
    EXPECT_EQ(text.Glyphs[0].Face, face);
    EXPECT_NE(text.Glyphs[0].Glyph, 0u) << "not the missing-glyph box";
    const FontGlyph* glyph = fonts.Glyph(text.Glyphs[0]);
    ASSERT_NE(glyph, nullptr);
    EXPECT_GT(glyph->Width, 0);
}

const ScriptCase scriptCases[] = {
    {"Latin", "e", U'e', "en"},      {"HanTraditional", "漢", U'漢', "zh-tw"},
    {"Hiragana", "あ", U'あ', "ja"}, {"Hangul", "한", U'한', "ko"},
    {"Thai", "ก", U'ก', "th"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, FontFallback, ::testing::ValuesIn(scriptCases),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.Name); });

TEST(FontChain, MixedTextUsesOneFaceChainInItsOrder) {
    FontSystem fonts;
    const ShapedText text = fonts.Shape("Hello 漢字 かな 한글 ภาษาไทย 0123", 20);
    ASSERT_TRUE(text.HasFont);
    EXPECT_EQ(text.MissingGlyphs, 0);
    for (const ShapedGlyph& glyph : text.Glyphs)
        EXPECT_NE(glyph.Glyph, 0u) << "character " << glyph.Character;
    // Latin, CJK and Thai come from different faces; the Latin face comes back for the digits.
    const int latin = text.Characters[0].Face;
    // Every character here is a single UTF-16 unit, so the index is its position in the string: 漢
    // is 6, the first Thai letter 15 and the digit 0 is 23.
    EXPECT_NE(text.Characters[6].Face, latin);
    EXPECT_NE(text.Characters[15].Face, latin);
    EXPECT_NE(text.Characters[15].Face, text.Characters[6].Face);
    EXPECT_EQ(text.Characters[23].Face, latin);
}

TEST(FontChain, BoldAsksForABoldFaceOrASyntheticBold) {
    FontSystem fonts;
    for (const char32_t character : {U'A', U'漢', U'ก'}) {
        const int face = fonts.FaceFor(character, FontStyle::Bold);
        ASSERT_GE(face, 0);
        const FontSource& source = fonts.Source(face);
        // Either the face is bold by its own style name, or it is a lighter one marked to be
        // thickened when drawn.
        EXPECT_TRUE(source.StyleName.find("Bold") != std::string::npos || source.Embolden)
            << source.Family << " " << source.StyleName;
        EXPECT_NE(face, fonts.FaceFor(character, FontStyle::Normal));
    }
    EXPECT_GT(fonts.Measure("Hello", 32, FontStyle::Bold).Width, fonts.Measure("Hello", 32).Width);
}

// A bold request that only a regular face can serve is drawn with a synthetic bold that also advances further.
TEST(FontChain, ARegularFaceServesBoldSynthetically) {
    engine::testing::World world;
    const FontSource latin = FontconfigChoice("en", U'A');
    ASSERT_FALSE(latin.Path.empty());
    const std::filesystem::path regular = world.DataPath() / "Regular.ttf";
    std::filesystem::copy_file(latin.Path, regular);
    FontSystem::Options options;
    // With the system fonts off, the copied file is the only face, so no real bold face can be
    // chosen instead.
    options.Catalog.SystemFonts = false;
    options.Catalog.FontFiles = {regular};
    FontSystem fonts(options);
    const int face = fonts.FaceFor(U'A', FontStyle::Bold);
    ASSERT_GE(face, 0);
    // The rules of the machine's fontconfig decide whether a regular face is thickened, so their
    // absence is no failure.
    if (!fonts.Source(face).Embolden)
        GTEST_SKIP() << "fontconfig's rules ask for no synthetic bold";
    // One face number serves both styles, so the number alone does not tell whether a glyph is
    // thickened.
    EXPECT_EQ(face, fonts.FaceFor(U'A', FontStyle::Normal));
    const ShapedText bold = fonts.Shape("AA", 48, FontStyle::Bold);
    const ShapedText normal = fonts.Shape("AA", 48);
    // Each thickened glyph advances by EmboldenAdvance(48) more than the normal one, and "AA" has
    // two of them.
    EXPECT_NEAR(bold.Width - normal.Width, 2.0f * FontFace::EmboldenAdvance(48), 1e-3f);
    EXPECT_GT(fonts.Glyph(bold.Glyphs[0])->Width, fonts.Glyph(normal.Glyphs[0])->Width);
    EXPECT_NE(fonts.Glyph(bold.Glyphs[0])->Page, fonts.Glyph(normal.Glyphs[0])->Page) << "one atlas per style";
}

TEST(FontChain, ANamedFamilyComesFirstAndOthersStillFallBack) {
    const std::string thai = FontconfigChoice("th", U'ก').Family;
    ASSERT_FALSE(thai.empty());
    FontSystem fonts;
    // Naming the family must give its own face for a character it has. The Han character in the
    // text below then has to come from another face, with nothing missing.
    EXPECT_EQ(fonts.Source(fonts.FaceFor(U'ก', FontStyle::Normal, thai)).Family, thai);
    const ShapedText text = fonts.Shape("ก漢", 20, FontStyle::Normal, thai);
    EXPECT_EQ(text.MissingGlyphs, 0);
    EXPECT_NE(text.Characters[1].Face, text.Characters[0].Face);
}

struct TextCase {
    const char* Name;
    const char* Text;
};

class FontAdvances : public ::testing::TestWithParam<TextCase> {};

// Every unit has a cursor where the previous one ended, and Measure reports the same advances as the shaped run.
TEST_P(FontAdvances, MeasureMatchesTheShapedRun) {
    FontSystem fonts;
    const std::string text = GetParam().Text;
    const ShapedText shaped = fonts.Shape(text, 18);
    const TextMeasure measure = fonts.Measure(text, 18);
    // One entry per UTF-16 unit: "a𠀋b" has three characters but four entries, as the middle one is
    // a surrogate pair.
    ASSERT_EQ(shaped.Characters.size(), static_cast<std::size_t>(Utf16::Length(text)));
    ASSERT_EQ(measure.Advances.size(), shaped.Characters.size());
    float x = 0.0f;
    for (std::size_t i = 0; i < shaped.Characters.size(); ++i) {
        // x is the sum of the advances before this unit. Sums get a small tolerance because
        // rounding errors add up, while single advances are compared more strictly.
        EXPECT_NEAR(shaped.Characters[i].X, x, 1e-3f) << "unit " << i;
        EXPECT_FLOAT_EQ(measure.Advances[i], shaped.Characters[i].Advance) << "unit " << i;
        x += shaped.Characters[i].Advance;
    }
    EXPECT_NEAR(shaped.Width, x, 1e-3f);
    EXPECT_FLOAT_EQ(measure.Width, shaped.Width);
    float glyphAdvances = 0.0f;
    for (const ShapedGlyph& glyph : shaped.Glyphs)
        glyphAdvances += glyph.Advance;
    // Adding up by glyph must give the same total as by unit. An advance that is lost or counted
    // twice while being shared out among the units of a ligature would show here.
    EXPECT_NEAR(glyphAdvances, shaped.Width, 1e-3f);
}

// Several rows hold texts in which units and glyphs need not match one to one: possible ligatures,
// Thai marks and a surrogate pair. The empty text must give no entries and a width of 0.
const TextCase textCases[] = {
    {"Latin", "Hello, world"},
    {"Ligature", "office fit"},
    {"Mixed", "Hello 漢字 かな 한글 ภาษาไทย 0123"},
    {"ThaiMarks", "น้ำที่ปั้น"},
    {"OutsideBasicPlane", "a𠀋b"},
    {"ControlCharacters", "a\tb\nc"},
    {"Empty", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, FontAdvances, ::testing::ValuesIn(textCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

TEST(FontShaping, AThaiMarkHasNoAdvanceAndSitsOverItsBase) {
    FontSystem fonts;
    // tho thahan, sara ii above, mai ek above that.
    const ShapedText text = fonts.Shape("ที่", 48);
    ASSERT_EQ(text.Characters.size(), 3u);
    const ShapedCharacter& base = text.Characters[0];
    EXPECT_GT(base.Advance, 0.0f);
    ASSERT_EQ(base.GlyphCount, 1);
    const ShapedGlyph& baseGlyph = text.Glyphs[static_cast<std::size_t>(base.FirstGlyph)];
    const FontGlyph* baseDrawn = fonts.Glyph(baseGlyph);
    ASSERT_NE(baseDrawn, nullptr);
    // Height of the top edge of what has been stacked so far, in pixels above the baseline. It
    // starts with the base letter and moves up with each mark.
    float below = static_cast<float>(baseDrawn->Top);
    for (std::size_t i = 1; i < 3; ++i) {
        const ShapedCharacter& mark = text.Characters[i];
        EXPECT_EQ(mark.Advance, 0.0f) << "mark " << i;
        // With no advance of its own, a mark leaves the cursor at the end of the base, although
        // its ink is drawn further back over the base.
        EXPECT_EQ(mark.X, base.X + base.Advance) << "the cursor stays after the base";
        ASSERT_EQ(mark.GlyphCount, 1);
        const ShapedGlyph& glyph = text.Glyphs[static_cast<std::size_t>(mark.FirstGlyph)];
        const FontGlyph* drawn = fonts.Glyph(glyph);
        ASSERT_NE(drawn, nullptr);
        ASSERT_GT(drawn->Width, 0);
        // The middle of the ink: the glyph's position, plus the offset of its bitmap, plus half
        // the bitmap's width.
        const float centre = glyph.X + static_cast<float>(drawn->Left) + static_cast<float>(drawn->Width) / 2.0f;
        EXPECT_GT(centre, base.X) << "mark " << i;
        EXPECT_LT(centre, base.X + base.Advance) << "mark " << i;
        // Each mark stands above what is below it: the base, then the vowel.
        const float bottom = glyph.Y + static_cast<float>(drawn->Top - drawn->Height);
        // The lower edge of the mark is its Top less its Height, raised by the glyph's own Y. Two
        // pixels of overlap are allowed: over a base that reaches 30, a mark may begin at 28.
        EXPECT_GE(bottom, below - 2.0f) << "mark " << i;
        below = glyph.Y + static_cast<float>(drawn->Top);
    }
}

TEST(FontShaping, KerningNarrowsAPairOrLeavesItAlone) {
    FontSystem fonts;
    const float pair = fonts.Measure("AV", 40).Width;
    const float apart = fonts.Measure("A", 40).Width + fonts.Measure("V", 40).Width;
    // Kerning may pull A and V together but not push them apart. The lower limit of 80 percent
    // catches a pair that collapses.
    EXPECT_LE(pair, apart + 1e-3f);
    EXPECT_GT(pair, apart * 0.8f);
    ::testing::Test::RecordProperty("kerned", pair < apart - 1e-3f ? "yes" : "no");
}

TEST(FontShaping, ALigatureSharesItsAdvanceAndIsDrawnOnce) {
    FontSystem fonts;
    const ShapedText text = fonts.Shape("ffi", 30);
    ASSERT_EQ(text.Characters.size(), 3u);
    // Whether the three letters join depends on the installed face, so separate glyphs end the
    // test without a failure.
    if (text.Glyphs.size() == 3u)
        GTEST_SKIP() << "the face has no ffi ligature";
    ASSERT_EQ(text.Glyphs.size(), 1u);
    // The glyph belongs to the first unit alone, while the advance is split evenly so that a
    // cursor can stand between the letters: an advance of 24 gives 8 to each. The other two units
    // have -1 as their first glyph.
    EXPECT_EQ(text.Characters[0].GlyphCount, 1);
    for (const ShapedCharacter& character : text.Characters)
        EXPECT_NEAR(character.Advance, text.Glyphs[0].Advance / 3.0f, 1e-3f);
    EXPECT_EQ(text.Characters[1].FirstGlyph, -1);
    EXPECT_EQ(text.Characters[2].FirstGlyph, -1);
}

TEST(FontShaping, LineMetricsComeFromTheFaces) {
    FontSystem fonts;
    const FontLineMetrics latin = fonts.LineMetrics(20);
    EXPECT_GT(latin.Ascent, 0.0f);
    EXPECT_GT(latin.Descent, 0.0f);
    // The line height may include a gap beyond ascent and descent. The one pixel allows for
    // rounding.
    EXPECT_GE(latin.LineHeight, latin.Ascent + latin.Descent - 1.0f);
    EXPECT_GT(fonts.LineMetrics(40).LineHeight, latin.LineHeight);
    const ShapedText text = fonts.Shape("Aก", 20);
    // A fallback face in the line may raise its metrics, but they do not drop below those of the
    // default face.
    EXPECT_GE(text.Metrics.Ascent, latin.Ascent);
    EXPECT_GE(text.Metrics.LineHeight, latin.LineHeight);
}

struct BadUtf8Case {
    const char* Name;
    std::string Text;
    // Length in bytes of the valid text before the first bad sequence. In the last row it is 3,
    // because the Thai letter takes three bytes in UTF-8.
    std::size_t ValidBytes;
};

class FontBadInput : public ::testing::TestWithParam<BadUtf8Case> {};

TEST_P(FontBadInput, InvalidUtf8IsShapedUpToTheFirstBadByteAndLoggedOnce) {
    LogCapture logs;
    FontSystem fonts;
    const BadUtf8Case& bad = GetParam();
    const ShapedText first = fonts.Shape(bad.Text, 16);
    EXPECT_EQ(first.ValidBytes, bad.ValidBytes);
    // The characters cover the valid prefix only; nothing after the bad byte is shaped, even where
    // it is valid again.
    EXPECT_EQ(first.Characters.size(), static_cast<std::size_t>(Utf16::Length(bad.Text.substr(0, bad.ValidBytes))));
    EXPECT_EQ(first.MissingGlyphs, 0);
    // Shaping the text again, or measuring it at another size, must add no second log entry.
    fonts.Shape(bad.Text, 16);
    fonts.Measure(bad.Text, 24);
    EXPECT_EQ(logs.CountContaining(LogLevel::Error, "invalid UTF-8"), 1u);
}

// A hex escape in C++ takes in every hex digit that follows it. The literal with the stray byte is
// therefore split in two, or the "cd" after \x80 would be read as part of the escape.
const BadUtf8Case badCases[] = {
    {"CutSequence", "ab\xE0\xB8", 2},
    {"StrayContinuation",
     "ab\x80"
     "cd",
     2},
    {"Overlong", "a\xC0\xAFz", 1},
    {"Surrogate", "a\xED\xA0\x80z", 1},
    {"BeyondUnicode", "a\xF4\x90\x80\x80", 1},
    {"AfterThai", "ก\xFFx", 3},
};

INSTANTIATE_TEST_SUITE_P(Utf8, FontBadInput, ::testing::ValuesIn(badCases),
                         [](const ::testing::TestParamInfo<BadUtf8Case>& info) {
                             return std::string(info.param.Name);
                         });

TEST(FontBadInput, ValidTextIsNotLogged) {
    LogCapture logs;
    FontSystem fonts;
    // These bytes are U+FFFD, a valid character that decoders also use to mark errors. Found in
    // the text itself it must not count as one: its three bytes and the three of " ok" make 6.
    EXPECT_EQ(fonts.Shape("\xEF\xBF\xBD ok", 16).ValidBytes, 6u);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}

TEST(FontBadInput, WithoutAnyFontNothingIsShapedAndTheCallerIsTold) {
    LogCapture logs;
    FontSystem::Options options;
    // No font files are listed either, so the catalog has nothing to offer.
    options.Catalog.SystemFonts = false;
    FontSystem fonts(options);
    const ShapedText text = fonts.Shape("Hello", 16);
    EXPECT_FALSE(text.HasFont);
    EXPECT_TRUE(text.Characters.empty());
    EXPECT_FALSE(fonts.Measure("Hello", 16).HasFont);
    EXPECT_EQ(fonts.FaceFor(U'H'), -1);
    EXPECT_EQ(fonts.LineMetrics(16).LineHeight, 0.0f);
    // Shape, Measure, FaceFor and LineMetrics all met the same lack of fonts, yet it is reported
    // once.
    EXPECT_EQ(logs.CountContaining(LogLevel::Error, "no font could be opened"), 1u);
}

// A font file that fontconfig listed but that no longer opens is logged with its path and skipped.
TEST(FontBadInput, AFontFileThatDoesNotOpenIsSkipped) {
    engine::testing::World world;
    const FontSource thai = FontconfigChoice("th", U'ก');
    const FontSource latin = FontconfigChoice("en", U'A');
    ASSERT_FALSE(thai.Path.empty());
    ASSERT_FALSE(latin.Path.empty());
    const std::filesystem::path broken = world.DataPath() / "Thai.ttf";
    const std::filesystem::path good = world.DataPath() / "Latin.ttf";
    std::filesystem::copy_file(thai.Path, broken);
    std::filesystem::copy_file(latin.Path, good);
    FontSystem::Options options;
    options.Catalog.SystemFonts = false;
    options.Catalog.FontFiles = {broken, good};
    FontSystem fonts(options);
    // The file is overwritten only after the font system was built with it, while it was still a
    // real font. The temporary stream is closed at the end of this statement, so the new content
    // is on disk before Shape runs.
    std::ofstream(broken, std::ios::binary | std::ios::trunc) << "not a font";

    // Naming the Thai family asks for the broken file first. The Thai letter is then missing,
    // while the A still comes from the other file.
    const ShapedText text = fonts.Shape("กA", 16, FontStyle::Normal, thai.Family);
    ASSERT_TRUE(text.HasFont);
    EXPECT_EQ(text.MissingGlyphs, 1);
    EXPECT_EQ(fonts.Source(text.Characters[1].Face).Path, good.string());
    // The last glyph is the A, and a glyph number of 0 would be the missing-glyph box.
    EXPECT_NE(text.Glyphs.back().Glyph, 0u);
    // A second attempt with the same family must not log the broken file again.
    fonts.Shape("กA", 16, FontStyle::Normal, thai.Family);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, broken.string()), 1u);
}

} // namespace
