/*
 * Checks two enum name tables, one listing value and name pairs and one built from names alone.
 * Lookups run both ways, and the tests cover what happens when a name or a value is not in the
 * table.
 */
#include "engine/base/EnumNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gaps, a negative value and no zero mean that a lookup cannot use the value as an index.
enum class Fruit : int { Apple = 1, Pear = 4, Plum = -2 };

constexpr auto kFruitNames = engine::MakeEnumNames<Fruit>({
    {Fruit::Apple, "Apple"},
    {Fruit::Pear, "Pear"},
    {Fruit::Plum, "Plum"},
});

enum class Step : int { First, Second, Third };

// Names pair with values by position from 0, so their order must follow the enum.
constexpr auto kStepNames = engine::MakeSequentialEnumNames<Step>({"First", "Second", "Third"});

TEST(EnumNames, EveryListedMemberReadsBackFromItsName) {
    for (const auto& entry : kFruitNames.Entries()) {
        SCOPED_TRACE(std::string(entry.Name));
        EXPECT_EQ(kFruitNames.Find(entry.Value), entry.Name);
        EXPECT_EQ(kFruitNames.Parse(entry.Name), entry.Value);
    }
    for (const auto& entry : kStepNames.Entries())
        EXPECT_EQ(kStepNames.Parse(kStepNames.NameOr(entry.Value, "")), entry.Value);
    EXPECT_EQ(kStepNames.Find(Step::Third), "Third");
}

TEST(EnumNames, AnUnknownNameIsRefusedAndLeavesTheValueAlone) {
    // Near misses: wrong case, stray spaces, and "1", which is Apple's number but not its name.
    for (const char* text : {"", "apple", "APPLE", " Apple", "Apple ", "1", "Banana"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(kFruitNames.Parse(text).has_value());
        Fruit fruit = Fruit::Pear;
        EXPECT_FALSE(kFruitNames.TryParse(text, fruit));
        EXPECT_EQ(fruit, Fruit::Pear);
    }
    Fruit fruit = Fruit::Pear;
    EXPECT_TRUE(kFruitNames.TryParse("Plum", fruit));
    EXPECT_EQ(fruit, Fruit::Plum);
}

TEST(EnumNames, AValueNotListedGetsTheCallersFallbackOrItsNumber) {
    const auto stray = static_cast<Fruit>(7);
    EXPECT_FALSE(kFruitNames.Contains(stray));
    EXPECT_EQ(kFruitNames.NameOr(stray, "Unknown"), "Unknown");
    EXPECT_EQ(kFruitNames.NameOrNumber(stray), "7");
    EXPECT_EQ(kFruitNames.NameOrNumber(static_cast<Fruit>(-9)), "-9");
    EXPECT_EQ(kFruitNames.NameOrNumber(Fruit::Plum), "Plum");
    // One past Third, which is 2.
    EXPECT_EQ(kStepNames.NameOr(static_cast<Step>(3), "?"), "?");
}

// The tables are built at compile time, so a ToString can hand out the name as a C string.
static_assert(kFruitNames.Parse("Pear") == Fruit::Pear);
// "Apple" has five characters, so index 5 must hold the terminator.
static_assert(kFruitNames.NameOr(Fruit::Apple, "").data()[5] == '\0');

} // namespace
