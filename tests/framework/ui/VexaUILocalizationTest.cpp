/*
 * Checks how a localisation component turns a key and arguments into the text of the widget beside
 * it. The fixture registers a few strings and puts both components on one object. The tests then
 * set keys and arguments and read the widget at once. They also fix what is shown when the key,
 * the arguments or the widget are absent or do not fit together.
 */
#include "framework/ui/VexaUILocalization.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaGameEntryBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FormatArg;
using engine::Ref;

// A text widget with a localisation component on it, over a localisation component holding a few strings.
class VexaUILocalizationTest : public ::testing::Test {
protected:
    VexaUILocalizationTest() : world({.CreateComponents = true}) {
        engine::Scene::Reset();
        localization = engine::appfw::Framework::Get<engine::appfw::LocalizationComponent>();
        // The entry holds the localisation component statically, so the destructor sets it back to
        // null for later tests.
        VexaGameEntryBase::SetLocalization(localization);
        localization->AddRawString("Plain", "Hello");
        localization->AddRawString("Greet", "Hi {0}, you have {1:N0} coins");
        // Builds "{0}{1}" and so on up to "{15}", one placeholder for each of sixteen arguments.
        std::string sixteen;
        for (int i = 0; i < 16; ++i)
            sixteen += "{" + std::to_string(i) + "}";
        localization->AddRawString("Sixteen", sixteen);
        localization->AddRawString("Two", "{0} and {1}");

        Ref<engine::GameObject> object = engine::GameObject::Create("Label");
        text = object->AddComponent<engine::Text>();
        // Added after the text widget, because waking looks up the widget on the same object.
        label = object->AddComponent<VexaUILocalization>();
    }
    ~VexaUILocalizationTest() override {
        VexaGameEntryBase::SetLocalization(nullptr);
        engine::Scene::Reset();
    }

    // The values wrap after 9, so each argument prints as one digit and its place in the output
    // can be read off.
    static std::vector<FormatArg> Numbers(int count) {
        std::vector<FormatArg> args;
        for (int i = 0; i < count; ++i)
            args.emplace_back(i % 10);
        return args;
    }

    engine::testing::World world;
    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
    Ref<engine::Text> text;
    Ref<VexaUILocalization> label;
};

TEST_F(VexaUILocalizationTest, WakingCachesTheTextAndDisablesTheComponent) {
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(label->Text(), text);
}

TEST_F(VexaUILocalizationTest, AKeyWithoutArgumentsShowsThePlainString) {
    label->SetKey("Plain");
    EXPECT_EQ(text->text(), "Hello");
}

TEST_F(VexaUILocalizationTest, ArgumentsFillThePlaceholdersInTheCurrentCulture) {
    // German grouping uses a dot, so N0 turns 12345 into 12.345. The scope limits the culture to
    // this test.
    engine::CultureScope culture("de-DE");
    label->SetKey("Greet", std::string("Ana"), 12345);
    EXPECT_EQ(text->text(), "Hi Ana, you have 12.345 coins");
}

TEST_F(VexaUILocalizationTest, SixteenArgumentsAreAllFormatted) {
    label->SetKey("Sixteen", Numbers(16));
    EXPECT_EQ(text->text(), "0123456789012345");
}

TEST_F(VexaUILocalizationTest, SeventeenArgumentsGiveTheUnformattedString) {
    // Sixteen arguments is the limit. One more skips formatting altogether, even though the string
    // has only sixteen placeholders.
    label->SetKey("Sixteen", Numbers(17));
    EXPECT_EQ(text->text(), localization->GetString("Sixteen"));
}

TEST_F(VexaUILocalizationTest, SetKeyWithoutArgumentsKeepsTheEarlierOnes) {
    label->SetKey("Two", std::string("a"), std::string("b"));
    // No arguments means "leave them as they are", not "clear them": "a" and "b" from the first
    // call fill the new string.
    label->SetKey("Greet");
    EXPECT_EQ(text->text(), "Hi a, you have b coins");
}

TEST_F(VexaUILocalizationTest, WithoutAKeyTheFirstArgumentIsShown) {
    // An empty key skips the lookup, and the argument itself becomes the text.
    label->SetKey("", 42);
    EXPECT_EQ(text->text(), "42");
}

TEST_F(VexaUILocalizationTest, WithoutAKeyOrArgumentsTheTextIsEmpty) {
    // A known text beforehand makes the change to an empty one visible.
    text->SetText("before");
    label->SetText();
    EXPECT_EQ(text->text(), "");
}

TEST_F(VexaUILocalizationTest, SetTextWithArgumentsNeedsAKey) {
    text->SetText("before");
    // Arguments without a key are refused with an error, and the widget keeps its text.
    label->SetText(1, 2);
    EXPECT_EQ(text->text(), "before");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Key is null or empty!"));
}

TEST_F(VexaUILocalizationTest, SetTextWithArgumentsReplacesTheStoredOnes) {
    label->SetKey("Two", std::string("a"), std::string("b"));
    label->SetText(std::string("c"), std::string("d"));
    EXPECT_EQ(text->text(), "c and d");
    // An empty list does not replace the stored arguments, so "c" and "d" are used again.
    label->SetText(std::vector<FormatArg>{});
    EXPECT_EQ(text->text(), "c and d");
}

TEST_F(VexaUILocalizationTest, AMissingKeyShowsTheLocalisationFallback) {
    label->SetKey("Nowhere");
    EXPECT_EQ(text->text(), "<NoKey>Nowhere");
}

TEST_F(VexaUILocalizationTest, AStringThatDoesNotFitItsArgumentsShowsUnformatted) {
    // The string needs two arguments and gets one. The raw string is shown, with neither
    // placeholder filled.
    label->SetKey("Two", std::string("only one"));
    EXPECT_EQ(text->text(), "{0} and {1}");
}

TEST_F(VexaUILocalizationTest, WithAKeyButNoTextWidgetNothingHappens) {
    Ref<engine::GameObject> bare = engine::GameObject::Create("Bare");
    Ref<VexaUILocalization> alone = bare->AddComponent<VexaUILocalization>();
    // The key is stored even though there is no widget to show it.
    alone->SetKey("Plain");
    EXPECT_FALSE(alone->Text());
    EXPECT_EQ(alone->Key(), "Plain");
}

} // namespace
