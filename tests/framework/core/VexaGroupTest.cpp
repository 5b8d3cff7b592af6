/*
 * Exercises a cell that carries a declared type beside separate slots for text, number, flag,
 * vector and object values. The tests build cells through the four-argument constructor, which
 * picks the slot from the type, or fill slots one by one through setters, then read them back
 * through the getters. Between them they fix three rules: which payload kinds a type accepts, what
 * a change of type wipes, and how type names convert to and from text.
 */
#include "framework/core/VexaGroup.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

namespace {

using Type = VexaGroup::DataType;

TEST(VexaGroup, ANewCellHoldsZeroValues) {
    VexaGroup cell;
    EXPECT_EQ(cell.Type(), Type::String);
    EXPECT_EQ(cell.Name(), "");
    EXPECT_EQ(cell.StrValue(), "");
    EXPECT_EQ(cell.Int(), 0);
    EXPECT_FALSE(cell.Bool());
    EXPECT_EQ(cell.Float(), 0.0f);
    EXPECT_EQ(cell.Vector3(), (VexaGroup::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(cell.Font(), nullptr);
    EXPECT_EQ(cell.Sprite(), nullptr);
    EXPECT_EQ(cell.GamObject(), nullptr);
}

TEST(VexaGroup, TheConstructorStoresTheDataInTheSlotOfItsType) {
    const VexaGroup text(Type::String, "title", std::string("Hello"), "shown on top");
    EXPECT_EQ(text.Name(), "title");
    EXPECT_EQ(text.Tooltip(), "shown on top");
    EXPECT_EQ(text.StrValue(), "Hello");

    EXPECT_EQ(VexaGroup(Type::Int, "n", 7, "").Int(), 7);
    EXPECT_TRUE(VexaGroup(Type::Bool, "b", true, "").Bool());
    EXPECT_EQ(VexaGroup(Type::Float, "f", 0.5f, "").Float(), 0.5f);
    EXPECT_EQ(VexaGroup(Type::Vector3, "v", VexaGroup::Vec3{1, 2, 3}, "").Vector3(), (VexaGroup::Vec3{1, 2, 3}));
}

TEST(VexaGroup, AStringCellKeepsTheTextFormOfItsData) {
    engine::CultureScope german(engine::Culture::FromName("de-DE"));
    const std::pair<std::any, const char*> cases[] = {
        {std::any(std::string("text")), "text"},
        {std::any("chars"), "chars"},
        {std::any(42), "42"},
        {std::any(std::int64_t{-9}), "-9"},
        {std::any(1.5), "1,5"},
        {std::any(true), "True"},
        {std::any(), ""},
    };
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(VexaGroup(Type::String, "s", data, "").StrValue(), expected);
}

// The payload's type must match exactly, with no numeric conversion: 1 is an int and not a bool,
// and 1.0 is a double and not a float, so both throw. Object cells turn a mismatch into a null
// pointer instead.
TEST(VexaGroup, DataOfAnotherKindFailsForValueCellsAndIsDroppedForObjectCells) {
    EXPECT_THROW(VexaGroup(Type::Int, "n", std::string("7"), ""), engine::InvalidCastException);
    EXPECT_THROW(VexaGroup(Type::Bool, "b", 1, ""), engine::InvalidCastException);
    EXPECT_THROW(VexaGroup(Type::Float, "f", 1.0, ""), engine::InvalidCastException);
    EXPECT_EQ(VexaGroup(Type::Sprite, "s", 3, "").Sprite(), nullptr);
    EXPECT_EQ(VexaGroup(Type::GamObject, "o", std::string("x"), "").GamObject(), nullptr);
}

// The setters fill their slots whatever the cell's type is, so an Int cell can hold leftovers in
// all of them. The change to Bool must wipe even the Bool slot, leaving just the text.
TEST(VexaGroup, SettingTheTypeClearsEverySlotButTheText) {
    VexaGroup cell(Type::Int, "n", 5, "");
    cell.SetStrValue("kept");
    cell.SetBool(true);
    cell.SetFloat(2.0f);
    cell.SetVector3({1, 1, 1});

    cell.SetType(Type::Bool);

    EXPECT_EQ(cell.Type(), Type::Bool);
    EXPECT_EQ(cell.Int(), 0);
    EXPECT_FALSE(cell.Bool());
    EXPECT_EQ(cell.Float(), 0.0f);
    EXPECT_EQ(cell.Vector3(), (VexaGroup::Vec3{0, 0, 0}));
    EXPECT_EQ(cell.StrValue(), "kept");
}

TEST(VexaGroup, TypeNamesRoundTrip) {
    // The bound is written by hand, so an enumerator with a value above 7 is not covered until it
    // is raised.
    for (int value = 0; value <= 7; ++value) {
        const auto type = static_cast<Type>(value);
        EXPECT_EQ(TryParseVexaGroupDataType(ToString(type)), type);
    }
    EXPECT_EQ(ToString(Type::GamObject), "GamObject");
    EXPECT_FALSE(TryParseVexaGroupDataType("GameObject").has_value());
}

} // namespace
