/*
 * Builds a typed cell from a loosely typed value and maps cell types to and from their names. The
 * constructor resets the slots through SetType, then picks a helper by type: TextOf turns scalars
 * into text, ObjectOf yields null on a mismatch, and Carried throws on one. ToString and
 * TryParseVexaGroupDataType share one name table.
 */
#include "framework/core/VexaGroup.h"

#include "engine/base/EnumNames.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberFormat.h"

#include <cstdint>
#include <utility>

namespace {

// Printing and parsing both use these spellings, GamObject included, so changing one alters both
// directions.
constexpr auto kTypeNames = engine::MakeEnumNames<VexaGroup::DataType>({
    {VexaGroup::DataType::String, "String"},
    {VexaGroup::DataType::Font, "Font"},
    {VexaGroup::DataType::Sprite, "Sprite"},
    {VexaGroup::DataType::Int, "Int"},
    {VexaGroup::DataType::Bool, "Bool"},
    {VexaGroup::DataType::Vector3, "Vector3"},
    {VexaGroup::DataType::Float, "Float"},
    {VexaGroup::DataType::GamObject, "GamObject"},
});

// The text an object gives of itself: texts as they are, numbers in the current culture, bools as
// "True"/"False"; anything else has no text.
std::string TextOf(const std::any& data) {
    const engine::Culture& culture = engine::Culture::Current();
    if (auto* text = std::any_cast<std::string>(&data))
        return *text;
    // any_cast matches the exact stored type, so a string literal, held as const char*, is not
    // found by the std::string test above.
    if (auto* chars = std::any_cast<const char*>(&data))
        return *chars ? *chars : "";
    if (auto* flag = std::any_cast<bool>(&data))
        return *flag ? "True" : "False";
    if (auto* value = std::any_cast<int>(&data))
        return engine::ToString(*value, "", culture);
    if (auto* value = std::any_cast<std::int64_t>(&data))
        return engine::ToString(*value, "", culture);
    if (auto* value = std::any_cast<float>(&data))
        return engine::ToString(*value, "", culture);
    if (auto* value = std::any_cast<double>(&data))
        return engine::ToString(*value, "", culture);
    return "";
}

template <typename T> T Carried(const std::any& data, const char* kind) {
    if (auto* value = std::any_cast<T>(&data))
        return *value;
    // No numeric conversion takes place: an int 3 given to a Float cell ends here instead of
    // becoming 3.0f.
    throw engine::InvalidCastException(std::string("The value of a ") + kind + " cell must carry a " + kind + ".");
}

template <typename T> std::shared_ptr<T> ObjectOf(const std::any& data) {
    if (auto* value = std::any_cast<std::shared_ptr<T>>(&data))
        return *value;
    // A mismatch is silent here, so a Font cell given a Sprite is built with a null font.
    return nullptr;
}

} // namespace

VexaGroup::VexaGroup(DataType type, std::string name, const std::any& data, std::string tooltip) {
    // Must come before the switch: run afterwards, it would wipe the non-text value just stored.
    SetType(type);
    m_Tooltip = std::move(tooltip);
    m_Name = std::move(name);
    switch (type) {
    case DataType::String:
        mStrValue = TextOf(data);
        break;
    case DataType::Font:
        mFontValue = ObjectOf<engine::Font>(data);
        break;
    case DataType::Sprite:
        mSpriteValue = ObjectOf<engine::Sprite>(data);
        break;
    case DataType::Int:
        mIntValue = Carried<int>(data, "Int");
        break;
    case DataType::Bool:
        mBoolValue = Carried<bool>(data, "Bool");
        break;
    case DataType::Vector3:
        mVec3Value = Carried<Vec3>(data, "Vector3");
        break;
    case DataType::Float:
        mFloatValue = Carried<float>(data, "Float");
        break;
    case DataType::GamObject:
        mGameObjcet = ObjectOf<engine::GameObject>(data);
        break;
    }
}

void VexaGroup::SetType(DataType type) {
    m_Type = type;
    // mStrValue is left alone, so a cell switched from String to Int still returns its old text
    // from StrValue.
    mFontValue = nullptr;
    mSpriteValue = nullptr;
    mGameObjcet = nullptr;
    mIntValue = 0;
    mBoolValue = false;
    mVec3Value = {0.0f, 0.0f, 0.0f};
    mFloatValue = 0.0f;
}

std::string ToString(VexaGroup::DataType type) {
    return kTypeNames.NameOrNumber(type);
}

std::optional<VexaGroup::DataType> TryParseVexaGroupDataType(std::string_view text) {
    return kTypeNames.Parse(text);
}
