/*
 * Exercises a component that limits a text's preferred width to a maximum, 400 unless changed, and
 * lets the font fit itself once the text is wider. Each test puts the component on a row above a
 * label, changes the text or the maximum, and reads the decision from the layout element and the
 * text's best-fit switch. A new text is noticed within SetText. A new maximum is only a field
 * write, so the tests mark the material dirty to have it noticed.
 */
#include "framework/ui/DynamicWidthWithMax.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ref;

// A row holding a text of font size 20, 10 wide per character; the component on the row finds the text itself.
class DynamicWidthWithMaxTest : public ui_test::UiTest {
protected:
    void Make(const std::string& content, float extraPadding = 0.0f) {
        auto canvas = MakeCanvas("Canvas");
        row = MakeRect("Row", canvas->gameObject(), {0, 0, 600, 100});
        text = MakeRect("Label", row->gameObject(), {0, 0, 100, 100})->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetText(content);
        // The row is inactive while the component is added, so the padding is already set when
        // activation enables it and the first decision is taken.
        row->gameObject()->SetActive(false);
        capped = row->gameObject()->AddComponent<DynamicWidthWithMax>();
        capped->extraPadding = extraPadding;
        row->gameObject()->SetActive(true);
    }

    // All four conditions must hold, so a false result alone does not say which one failed; the
    // table test checks the unpinned state piece by piece.
    bool Pinned() const {
        const Ref<engine::LayoutElement>& element = capped->GetLayoutElement();
        return element && element->enabled() && element->preferredWidth() == 400.0f && text->resizeTextForBestFit();
    }

    Ref<engine::RectTransform> row;
    Ref<engine::Text> text;
    Ref<DynamicWidthWithMax> capped;
};

struct WidthCase {
    const char* Name;
    int Characters;
    float Padding;
    bool Pinned;
};

class WidthTable : public DynamicWidthWithMaxTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthTable, ATextWiderThanTheMaximumIsPinnedAndFitsItsFont) {
    const WidthCase& c = GetParam();
    Make(std::string(static_cast<std::size_t>(c.Characters), 'w'), c.Padding);

    ASSERT_TRUE(capped->GetLayoutElement());
    EXPECT_EQ(capped->uiText, text);
    EXPECT_EQ(Pinned(), c.Pinned);
    if (c.Pinned) {
        // The best-fit range surrounds the font size of 20: the text may shrink to 12 and grow to
        // 28.
        EXPECT_EQ(text->resizeTextMinSize(), 12);
        EXPECT_EQ(text->resizeTextMaxSize(), 28);
        // Asks the layout for its answer, which must be the maximum and not the text's own width,
        // such as 500 for fifty characters.
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(text->rectTransform()), 400.0f);
    } else {
        EXPECT_FALSE(capped->GetLayoutElement()->enabled());
        EXPECT_FLOAT_EQ(capped->GetLayoutElement()->preferredWidth(), -1.0f);
        EXPECT_FALSE(text->resizeTextForBestFit());
    }
}

// Width is ten per character plus padding. Forty characters make exactly 400 and stay free; one
// unit of padding makes 401 and pins them.
INSTANTIATE_TEST_SUITE_P(DynamicWidthWithMax, WidthTable,
                         ::testing::Values(WidthCase{"Short", 10, 0, false},
                                           WidthCase{"ExactlyTheMaximum", 40, 0, false},
                                           WidthCase{"OnePastWithPadding", 40, 1, true},
                                           WidthCase{"Wider", 50, 0, true}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.Name); });

TEST_F(DynamicWidthWithMaxTest, TheTextGrowsUntilTheMaximumThenPinsAndComesBack) {
    Make("abc");
    EXPECT_FALSE(Pinned());

    // 45 characters are 450 wide, and the 42 set next are 420, both above 400. Two characters then
    // give the 20 expected at the end.
    text->SetText(std::string(45, 'w'));
    EXPECT_TRUE(Pinned());
    // Still too wide: the pinned width is not taken for the text's own.
    text->SetText(std::string(42, 'w'));
    EXPECT_TRUE(Pinned());

    text->SetText("ab");
    EXPECT_FALSE(Pinned());
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(text->rectTransform()), 20.0f);
}

TEST_F(DynamicWidthWithMaxTest, BestFitStaysOffWhenSwitchedOff) {
    Make("abc");
    // Changed after the first decision; the next text is decided with the new setting.
    capped->enableBestFitWhenClamped = false;
    text->SetText(std::string(45, 'w'));
    EXPECT_TRUE(capped->GetLayoutElement()->enabled());
    EXPECT_FALSE(text->resizeTextForBestFit());
}

TEST_F(DynamicWidthWithMaxTest, OnlyANewTextOrMaximumStartsADecision) {
    Make(std::string(45, 'w'));
    // The 123 is a marker: a fresh decision would overwrite it, so finding it later proves that
    // none was taken.
    capped->GetLayoutElement()->SetPreferredWidth(123.0f);

    text->SetText(std::string(45, 'w'));
    text->SetMaterialDirty();
    EXPECT_FLOAT_EQ(capped->GetLayoutElement()->preferredWidth(), 123.0f);

    // 300 + 1e-4 is a different maximum; 300 and 300 + 1e-5 are the same.
    capped->maxWidth = 300.0f;
    // The text is still 450 wide, so the new decision pins it at 300.
    text->SetMaterialDirty();
    EXPECT_FLOAT_EQ(capped->GetLayoutElement()->preferredWidth(), 300.0f);
    capped->GetLayoutElement()->SetPreferredWidth(123.0f);
    // Floats near 300 lie about 0.00003 apart, so this literal rounds to exactly 300 and the
    // marker survives.
    capped->maxWidth = 300.00001f;
    text->SetMaterialDirty();
    EXPECT_FLOAT_EQ(capped->GetLayoutElement()->preferredWidth(), 123.0f);
}

TEST_F(DynamicWidthWithMaxTest, ADisabledComponentStopsWatching) {
    Make("abc");
    capped->SetEnabled(false);
    text->SetText(std::string(45, 'w'));
    EXPECT_FALSE(Pinned());

    // The text changed while nobody was watching, so enabling must decide anew without another
    // change.
    capped->SetEnabled(true);
    EXPECT_TRUE(Pinned());
}

TEST_F(DynamicWidthWithMaxTest, WithoutATextNothingIsDecided) {
    auto canvas = MakeCanvas("Canvas");
    Ref<engine::RectTransform> empty = MakeRect("Row", canvas->gameObject(), {0, 0, 600, 100});
    Ref<DynamicWidthWithMax> lone = empty->gameObject()->AddComponent<DynamicWidthWithMax>();
    // Even a forced update makes no layout element as long as there is no text to measure.
    lone->ForceUpdate();
    EXPECT_FALSE(lone->uiText);
    EXPECT_FALSE(lone->GetLayoutElement());
}

} // namespace
