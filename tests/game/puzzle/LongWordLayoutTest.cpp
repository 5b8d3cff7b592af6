#include "LevelScreenTestSupport.h"
#include "WholeWordChecks.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Utf16.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/LineBreaks.h"
#include "game/puzzle/FinWordTipView.h"
#include "game/puzzle/WordGroupItemView.h"

#include <fstream>
#include <sstream>

namespace {

using level_screen_test::LevelScreenTest;
using level_screen_test::ShowsWhole;

// The tables that hold a content language's words: its relationships and its authored levels; the word mapping
// table holds the language's column.
struct LanguageTables {
    const char* Language;
    std::vector<const char*> Tables;
};

const std::vector<LanguageTables>& ShippedLanguages() {
    static const std::vector<LanguageTables> languages{
        {"English", {"RelationshipEnglishInfo", "LevelInfoEnA", "LevelInfoEnB", "LevelInfoEnC"}},
        {"German", {"RelationshipGermanInfo", "LevelInfoGerman"}},
        {"French", {"RelationshipFrenchInfo", "LevelInfoFrench", "LevelInfoFrenchB"}},
        {"Spanish", {"RelationshipSpanishInfo", "LevelInfoSpanish", "LevelInfoSpanishB", "LevelInfoES"}},
        {"Italian", {"RelationshipItalianInfo", "LevelInfoItalian"}},
        {"PortugueseBrazil", {"RelationshipPortugueseBrazilInfo", "LevelInfoPortugueseBrazil"}},
        {"Malay", {"RelationshipMalayInfo", "LevelInfoMalay"}},
        {"Indonesian", {"RelationshipIndonesianInfo", "LevelInfoIndonesian"}},
        {"ChineseTraditional", {"RelationshipChineseTraditionalInfo", "LevelInfoChineseTraditional"}},
        {"Japanese", {"RelationshipJapaneseInfo", "LevelInfoJapanese"}},
        {"Korean", {"RelationshipKoreanInfo", "LevelInfoKorean"}},
        {"Thai", {"RelationshipThaiInfo", "LevelInfoThai"}},
    };
    return languages;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

std::string TablePath(const std::string& table) {
    return std::string(VEXA_SOURCE_DIR) + "/content/VexaResources/DataTables/Txt/" + table + ".txt";
}

// The cells of the named columns of a table in its text form (a second comment line names the columns); list
// cells are split at commas.
void AddWords(const std::string& table, const std::vector<std::string>& columns, std::vector<std::string>& words) {
    std::ifstream file(TablePath(table));
    ASSERT_TRUE(file) << table;
    std::vector<std::size_t> picked;
    int comments = 0;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (!line.empty() && line[0] == '#') {
            if (++comments == 2) {
                for (std::size_t i = 0; i < cells.size(); ++i)
                    if (std::find(columns.begin(), columns.end(), cells[i]) != columns.end())
                        picked.push_back(i);
            }
            continue;
        }
        for (std::size_t column : picked) {
            if (column >= cells.size())
                continue;
            for (const std::string& word : Split(cells[column], ','))
                if (!word.empty())
                    words.push_back(word);
        }
    }
    ASSERT_FALSE(picked.empty()) << table;
}

std::vector<std::string> WordsOf(const LanguageTables& language) {
    std::vector<std::string> words;
    for (const char* table : language.Tables)
        AddWords(table,
                 {"CompositeWord", "BaseWord1", "BaseWord2", "BaseWord3", "BaseWord4", "FinalWord", "MiddleWord",
                  "BaseWord", "ManualLayout"},
                 words);
    AddWords("WordLanguageMappingInfo", {language.Language}, words);
    return words;
}

// The widest run of a text that no line may break, at a size and style, in pixels.
float WidestRun(const std::string& text, const engine::Font* font, int size, engine::FontStyle style) {
    const std::u16string units = engine::Utf16::ToUtf16(text);
    const std::vector<bool> breaks = engine::LineBreakOpportunities(units);
    float widest = 0.0f;
    float run = 0.0f;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (breaks[i])
            run = 0.0f;
        run += engine::FontMetrics().Advance(font, units[i], size, style);
        widest = std::max(widest, run);
    }
    return widest;
}

class LongWordLayoutTest : public LevelScreenTest {
protected:
    // The text of the chip that shows a word, or null.
    static engine::Ref<engine::Text> ChipOf(const std::string& word) {
        const engine::Ref<engine::Transform> chips = Node("Tips/Viewport/Content");
        for (int i = 0; chips && i < chips->childCount(); ++i) {
            const auto chip = FinWordTipView::Of(chips->GetChild(i)->gameObject());
            if (chip && chip->Key() == word)
                return chip->txt;
        }
        return nullptr;
    }
};

// Every shipped language's widest word, on a tile, on a banner (title and word) and on a chip of the real level
// screen, measured and drawn with the installed fonts. VEXA_SHOT_DIR=<folder> keeps a picture of each.
TEST_F(LongWordLayoutTest, TheWidestWordOfEveryLanguageShowsWholeOnATileABannerAndAChip) {
    ASSERT_TRUE(StartToLevel());
    const engine::Ref<GamePlayForm> form = Form();
    // A tile of the top row, away from the banner of the bottom row.
    const auto tile = std::static_pointer_cast<WordItemView>(form->WordItems().back());
    ASSERT_TRUE(tile->wordText);
    ASSERT_FALSE(form->WordGroupItems().empty());
    const auto banner = std::static_pointer_cast<WordGroupItemView>(form->WordGroupItems().front());

    for (const LanguageTables& language : ShippedLanguages()) {
        SCOPED_TRACE(language.Language);
        const std::vector<std::string> words = WordsOf(language);
        ASSERT_FALSE(words.empty());
        const engine::Text& tileText = *tile->wordText;
        std::string widest;
        float widestRun = 0.0f;
        for (const std::string& word : words) {
            const float run =
                WidestRun(WordCaseText(word), tileText.font().get(), tileText.fontSize(), tileText.fontStyle());
            if (run > widestRun) {
                widestRun = run;
                widest = word;
            }
        }

        tile->wordText->SetText(WordCaseText(widest));
        banner->Show(1, widest, {widest, widest, widest, widest}, {});
        form->ShowTips(widest, 2);
        RunFor(1.2f);
        engine::Canvas::ForceUpdateCanvases();

        EXPECT_TRUE(ShowsWhole(tile->wordText, "tile"));
        EXPECT_TRUE(ShowsWhole(banner->titleTxt, "banner's title"));
        EXPECT_TRUE(ShowsWhole(banner->wordTxts[0], "banner's word"));
        EXPECT_TRUE(ShowsWhole(ChipOf(widest), "chip"));
        if (std::getenv("VEXA_SHOT_DIR")) {
            target.DrawFrame();
            SaveShot((std::string("longest-word-") + language.Language + ".png").c_str());
        }

        form->HideAllFinWordTips();
        banner->Hide();
        RunFor(0.7f);
    }
}

} // namespace

namespace {

// The first level of German, with compound words longer than a tile at the largest size, as a player starts it.
TEST_F(LongWordLayoutTest, EveryTileOfTheFirstGermanLevelShowsItsWordWhole) {
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString("Setting.Language", "German");
    ASSERT_TRUE(StartToLevel());
    RunFor(1.0f);
    engine::Canvas::ForceUpdateCanvases();
    for (const WordItemPtr& item : Form()->WordItems()) {
        const auto tile = std::static_pointer_cast<WordItemView>(item);
        EXPECT_TRUE(ShowsWhole(tile->wordText, "tile"));
    }
    if (std::getenv("VEXA_SHOT_DIR")) {
        target.DrawFrame();
        SaveShot("level-1-German.png");
    }
}

} // namespace
