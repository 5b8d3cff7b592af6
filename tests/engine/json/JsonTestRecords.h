/*
 * Provides the records that the JSON tests write and read. Each registers its members inside the
 * class with a VEXA macro, and the form of the entry decides who sees a member: the field-based
 * writer, the mapper, or both under separate names. The order of the entries is the order of the
 * keys in the written text, so reordering them breaks expected texts. Between them the records
 * cover scalars, enums, containers, optional and shared values, inheritance, templates, private
 * members and dictionaries.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonRecord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// Blue leaves a gap after Green, so writing an enum by position instead of by value would show.
enum class Colour : int { Red = 0, Green = 1, Blue = 7 };
// The 8-bit underlying type checks that an enum is treated as a number and not as a character.
enum class Quality : std::uint8_t { Fastest = 0, Fantastic = 5 };

struct Inner {
    int mValue = 0;
    std::string mLabel;
    // Defaulted, so a new member is compared without further work.
    bool operator==(const Inner&) const = default;
    VEXA_JSON_RECORD(Inner, VEXA_FIELD(mValue), VEXA_FIELD(mLabel))
};

// A type with its own JSON form: "x,y" text.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
// Point{3, 4} becomes the JSON text "3,4"; the std::string result converts to Json on return.
inline engine::json::Json JsonWriteValue(const Point& point) {
    return std::to_string(point.x) + "," + std::to_string(point.y);
}
// Splits at the first comma, so "3,4" gives x = 3 and y = 4. Other kinds of JSON value, or a text
// without a comma, raise ArgumentException before the point is changed.
inline void JsonReadValue(const engine::json::Json& json, Point& point) {
    if (!json.is_string())
        throw engine::ArgumentException("a point is written as \"x,y\"");
    // The reference saves a copy and is valid because the check above has made sure that the value
    // is a text.
    const std::string& text = json.get_ref<const std::string&>();
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw engine::ArgumentException("a point is written as \"x,y\"");
    point.x = std::stoi(text.substr(0, comma));
    point.y = std::stoi(text.substr(comma + 1));
}

// One member of every kind the writers know.
struct AllKinds {
    bool mFlag = false;
    std::int8_t mI8 = 0;
    std::uint8_t mU8 = 0;
    std::int16_t mI16 = 0;
    std::uint16_t mU16 = 0;
    std::int32_t mI32 = 0;
    std::uint32_t mU32 = 0;
    std::int64_t mI64 = 0;
    std::uint64_t mU64 = 0;
    float mFloat = 0.0f;
    double mDouble = 0.0;
    std::string mText;
    Colour mColour = Colour::Red;
    Quality mQuality = Quality::Fastest;
    std::vector<int> mInts;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so
    // generic element code needs to cope with it separately.
    std::vector<bool> mBools;
    std::vector<std::string> mTexts;
    std::vector<Inner> mInners;
    std::vector<std::vector<int>> mGrid;
    Inner mInner;
    std::optional<int> mMaybe;
    std::optional<Inner> mMaybeInner;
    std::shared_ptr<Inner> mShared;
    Point mPoint;
    // Holds a JSON value of any shape; default construction makes it null.
    engine::json::Json mLoose;

    // Written by hand because shared_ptr compares addresses, while a value read back lives at a
    // new address. A member added to the struct must be added here as well, or tests will not
    // notice when it is lost.
    bool operator==(const AllKinds& other) const {
        // Equal when both pointers are empty or when both are set and the pointed-to records
        // match; one empty pointer is a difference.
        const bool sharedEqual =
            (!mShared && !other.mShared) || (mShared && other.mShared && *mShared == *other.mShared);
        return mFlag == other.mFlag && mI8 == other.mI8 && mU8 == other.mU8 && mI16 == other.mI16 &&
               mU16 == other.mU16 && mI32 == other.mI32 && mU32 == other.mU32 && mI64 == other.mI64 &&
               mU64 == other.mU64 && mFloat == other.mFloat && mDouble == other.mDouble && mText == other.mText &&
               mColour == other.mColour && mQuality == other.mQuality && mInts == other.mInts &&
               mBools == other.mBools && mTexts == other.mTexts && mInners == other.mInners && mGrid == other.mGrid &&
               mInner == other.mInner && mMaybe == other.mMaybe && mMaybeInner == other.mMaybeInner && sharedEqual &&
               mPoint == other.mPoint && mLoose == other.mLoose;
    }

    VEXA_JSON_RECORD(AllKinds, VEXA_FIELD(mFlag), VEXA_FIELD(mI8), VEXA_FIELD(mU8), VEXA_FIELD(mI16), VEXA_FIELD(mU16),
                     VEXA_FIELD(mI32), VEXA_FIELD(mU32), VEXA_FIELD(mI64), VEXA_FIELD(mU64), VEXA_FIELD(mFloat),
                     VEXA_FIELD(mDouble), VEXA_FIELD(mText), VEXA_FIELD(mColour), VEXA_FIELD(mQuality),
                     VEXA_FIELD(mInts), VEXA_FIELD(mBools), VEXA_FIELD(mTexts), VEXA_FIELD(mInners), VEXA_FIELD(mGrid),
                     VEXA_FIELD(mInner), VEXA_FIELD(mMaybe), VEXA_FIELD(mMaybeInner), VEXA_FIELD(mShared),
                     VEXA_FIELD(mPoint), VEXA_FIELD(mLoose))
};

// The build description: fields marked for serialisation, each but mEND_OF_JSON with a property named without
// the m prefix.
struct BuildInfo {
    std::string mGameVersion;
    int mInternalGameVersion = 0;
    std::string mNewVersion;
    int mStronger = 0;
    std::string mEND_OF_JSON;
    std::string mResourceUrl;

    // The second argument is the key for the mapper, while the field-based writer uses the
    // member's own name. VEXA_FIELD_ONLY gives the mapper no key, so mEND_OF_JSON is invisible to
    // it.
    VEXA_JSON_RECORD(BuildInfo, VEXA_FIELD(mGameVersion, "GameVersion"),
                     VEXA_FIELD(mInternalGameVersion, "InternalGameVersion"), VEXA_FIELD(mNewVersion, "NewVersion"),
                     VEXA_FIELD(mStronger, "Stronger"), VEXA_FIELD_ONLY(mEND_OF_JSON),
                     VEXA_FIELD(mResourceUrl, "ResourceUrl"))
};

// Private serialised fields, read-only and read-write properties, a mapper-only member.
class DeviceModel {
public:
    DeviceModel() = default;
    // The one way to set the name and the quality, as both have a getter but no setter.
    DeviceModel(std::string deviceName, Quality quality)
        : m_DeviceName(std::move(deviceName)), m_QualityLevel(quality) {}

    const std::string& DeviceName() const { return m_DeviceName; }
    Quality QualityLevel() const { return m_QualityLevel; }
    int ErrorCode() const { return errorCode_; }
    void SetErrorCode(int value) { errorCode_ = value; }

    std::string mNote; // public, but marked not to be serialised by the field-based writer

private:
    std::string m_DeviceName;
    Quality m_QualityLevel = Quality::Fastest;
    int errorCode_ = 0;

    // The field-based writer gets the two private fields. The mapper gets the two read-only
    // properties, which it writes but does not read, ErrorCode in both directions, and mNote under
    // the key "Note".
    VEXA_JSON_RECORD(DeviceModel, VEXA_FIELD_ONLY(m_DeviceName), VEXA_FIELD_ONLY(m_QualityLevel),
                     VEXA_PROPERTY_READONLY(DeviceName), VEXA_PROPERTY_READONLY(QualityLevel), VEXA_PROPERTY(ErrorCode),
                     VEXA_MAPPER_FIELD(mNote, "Note"))
};

struct Base {
    int mId = 0;
    VEXA_JSON_RECORD(Base, VEXA_FIELD(mId))
};

// The macro for derived records names the base, so the base's registered members need not be
// listed again.
struct Derived : Base {
    std::string mName;
    VEXA_JSON_RECORD_DERIVED(Derived, Base, VEXA_FIELD(mName))
};

// A list container written as {"list":[...]}, its one field private.
template <class T> class SerializableList {
public:
    SerializableList() = default;
    // Takes the vector by value and moves it in, so a caller passing a temporary pays for no copy.
    // Being explicit, it keeps a bare vector from turning into a list record.
    explicit SerializableList(std::vector<T> items) : list(std::move(items)) {}
    const std::vector<T>& Items() const { return list; }

private:
    std::vector<T> list;
    // Registered for the field-based writer alone: ToJson gives {"list":[...]}, whereas the mapper
    // writes {}. Inside the template the class name stands for the current instantiation, so
    // nested lists work as well.
    VEXA_JSON_RECORD(SerializableList, VEXA_FIELD_ONLY(list))
};

// An abstract base with a protected field nobody writes and an auto-property only the mapper sees.
class ModelBase {
public:
    // Virtual, so deleting a derived record through a ModelBase pointer runs the derived
    // destructor.
    virtual ~ModelBase() = default;
    virtual int Id() const = 0;
    int ErrorCode() const { return errorCode_; }
    void SetErrorCode(int value) { errorCode_ = value; }

protected:
    // Left out of the registration, so it appears in no JSON text; PayData hands it out through
    // Id().
    int m_Id = 0;

private:
    int errorCode_ = 0;
    VEXA_JSON_RECORD(ModelBase, VEXA_PROPERTY(ErrorCode))
};

// Makes the abstract base concrete. Its own fields use one name for both writers, while ErrorCode
// comes from the base and reaches the mapper's text ahead of them.
class PayData : public ModelBase {
public:
    int Id() const override { return m_Id; }
    std::string productId;
    int price = 0;
    VEXA_JSON_RECORD_DERIVED(PayData, ModelBase, VEXA_FIELD(productId), VEXA_FIELD(price))
};

// Dictionaries: invisible to the field-based writer, written by the mapper.
struct WithDictionaries {
    int mCount = 0;
    engine::OrderedMap<std::string, int> mByName;
    std::map<std::string, Inner> mSorted;
    // JSON keys are text, so the int keys are written as "20" or "3" and must parse as 32-bit
    // integers when read.
    engine::OrderedMap<int, std::vector<int>> mById;

    VEXA_JSON_RECORD(WithDictionaries, VEXA_FIELD(mCount), VEXA_FIELD(mByName), VEXA_FIELD(mSorted), VEXA_FIELD(mById))
};

} // namespace jsontest
