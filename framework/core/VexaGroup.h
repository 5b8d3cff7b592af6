#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
// Asset and scene types of the rendering and scene layers; a cell only holds them.
class Font;
class Sprite;
class GameObject;
} // namespace engine

// One typed value cell of a configuration group. Only the slot of the cell's type is meaningful.
class VexaGroup {
public:
    enum class DataType : int {
        String = 0,
        Font = 1,
        Sprite = 2,
        Int = 3,
        Bool = 4,
        Vector3 = 5,
        Float = 6,
        GamObject = 7,
    };

    using Vec3 = std::array<float, 3>;

    VexaGroup() = default;
    // Sets the type (clearing the slots), the tooltip and the name, then stores data in the type's slot:
    // the text form for String, the object for Font, Sprite and GamObject when it is of that kind, and the
    // carried value for the other kinds (InvalidCastException when data carries another type).
    VexaGroup(DataType type, std::string name, const std::any& data, std::string tooltip);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tooltip() const { return m_Tooltip; }
    void SetTooltip(std::string tooltip) { m_Tooltip = std::move(tooltip); }
    DataType Type() const { return m_Type; }
    // Stores the type and clears every slot but the text.
    void SetType(DataType type);
    const std::shared_ptr<engine::Font>& Font() const { return mFontValue; }
    void SetFont(std::shared_ptr<engine::Font> font) { mFontValue = std::move(font); }
    const std::shared_ptr<engine::Sprite>& Sprite() const { return mSpriteValue; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { mSpriteValue = std::move(sprite); }
    const std::string& StrValue() const { return mStrValue; }
    void SetStrValue(std::string value) { mStrValue = std::move(value); }
    int Int() const { return mIntValue; }
    void SetInt(int value) { mIntValue = value; }
    bool Bool() const { return mBoolValue; }
    void SetBool(bool value) { mBoolValue = value; }
    const Vec3& Vector3() const { return mVec3Value; }
    void SetVector3(const Vec3& value) { mVec3Value = value; }
    float Float() const { return mFloatValue; }
    void SetFloat(float value) { mFloatValue = value; }
    int DataStatus() const { return mDataStatus; }
    void SetDataStatus(int value) { mDataStatus = value; }
    const std::shared_ptr<engine::GameObject>& GamObject() const { return mGameObjcet; }
    void SetGamObject(std::shared_ptr<engine::GameObject> value) { mGameObjcet = std::move(value); }

    std::string m_Name;
    DataType m_Type = DataType::String;
    std::string m_Tooltip;
    std::shared_ptr<engine::Font> mFontValue;
    std::shared_ptr<engine::Sprite> mSpriteValue;
    std::string mStrValue;
    int mIntValue = 0;
    bool mBoolValue = false;
    Vec3 mVec3Value{0.0f, 0.0f, 0.0f};
    float mFloatValue = 0.0f;
    std::shared_ptr<engine::GameObject> mGameObjcet;
    int mDataStatus = 0;
};

std::string ToString(VexaGroup::DataType type);
std::optional<VexaGroup::DataType> TryParseVexaGroupDataType(std::string_view text);
