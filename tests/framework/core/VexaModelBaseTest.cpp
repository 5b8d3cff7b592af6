/*
 * Checks that model records turn into JSON and back under two key schemes, field names for one
 * writer and reader and property names for the other, and that a registry can build objects by
 * type or by name. Writers are called through a base reference, while readers hand back a typed
 * record. The factory cases share a static registry, so their fixture empties and refills it
 * before each case and empties it again afterwards.
 */
#include "framework/core/VexaModelBase.h"

#include "engine/base/Exception.h"
#include "framework/core/VexaClassFactory.h"
#include "framework/core/VexaJsonHelper.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace {

// A record exchanged with the native side: a field with a property of another name over it, and a field
// the field-based writer alone sees.
class AdParam : public VexaModelBase {
public:
    std::string mPlacement;
    int mCount = 0;
    std::string mInternal;

    VEXA_MODEL_RECORD(AdParam, VEXA_FIELD(mPlacement, "Placement"), VEXA_FIELD(mCount, "Count"),
                      VEXA_FIELD_ONLY(mInternal))
};

struct Extras {
    std::map<std::string, int> Values;

    VEXA_JSON_RECORD(Extras, VEXA_MAPPER_FIELD(Values))
};

TEST(VexaModelBase, FieldWriterUsesFieldNamesAndMapperUsesPropertyNames) {
    AdParam param;
    param.mPlacement = "level_end";
    param.mCount = 2;
    param.mInternal = "x";
    // The error code belongs to the base class: the field writer leaves it out, while the mapper
    // writes it ahead of the record's own properties.
    param.SetErrorCode(5);
    const VexaModelBase& base = param;

    EXPECT_EQ(base.Serialization(), R"({"mPlacement":"level_end","mCount":2,"mInternal":"x"})");
    EXPECT_EQ(base.Serialization2(), R"({"ErrorCode":5,"Placement":"level_end","Count":2})");
}

TEST(VexaModelBase, CreateReadsNativeRepliesByPropertyNames) {
    // A count written as 3.0 is accepted for an int field, and the unknown key x is skipped
    // instead of failing the read.
    const auto param = VexaModelBase::Create<AdParam>(R"({"Placement":"home","Count":3.0,"ErrorCode":4,"x":1})");
    EXPECT_EQ(param.mPlacement, "home");
    EXPECT_EQ(param.mCount, 3);
    EXPECT_EQ(param.ErrorCode(), 4);
}

TEST(VexaModelBase, DeserializationReadsByFieldNames) {
    AdParam reader;
    // Both spellings are present, so a reader that also took property names could end with "no"
    // instead of "shop".
    const auto param = reader.Deserialization<AdParam>(R"({"mPlacement":"shop","mCount":1,"Placement":"no"})");
    EXPECT_EQ(param.mPlacement, "shop");
    EXPECT_EQ(param.mCount, 1);
}

TEST(VexaJsonHelper, ReadsAndWritesThroughTheObjectMapper) {
    VexaJsonHelper helper;
    Extras extras;
    // The keys go in as b, a and are written as a, b because std::map iterates in key order.
    extras.Values["b"] = 2;
    extras.Values["a"] = 1;
    const std::string json = helper.ToJson(extras);
    EXPECT_EQ(json, R"({"Values":{"a":1,"b":2}})");
    EXPECT_EQ(helper.ToObject<Extras>(json).Values.at("b"), 2);
}

TEST(VexaJsonHelper, ReadingByARuntimeTypeIsNotSupported) {
    VexaJsonHelper helper;
    try {
        helper.ToObject(std::type_index(typeid(Extras)), "{}");
        FAIL() << "expected NotSupportedException";
    } catch (const engine::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "ToObject(Type objectType, string json)");
    }
}

struct Reward {
    Reward() = default;
    Reward(int id, std::string name) : Id(id), Name(std::move(name)) {}
    int Id = 0;
    std::string Name;
};

class VexaClassFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        VexaClassFactory::ClearRegistry();
        VexaClassFactory::RegisterClass<Reward>("Vexa.Reward");
        // The same name takes a second constructor; both stay registered, and the arguments of a
        // lookup choose between them.
        VexaClassFactory::RegisterClass<Reward, int, std::string>("Vexa.Reward");
    }
    void TearDown() override { VexaClassFactory::ClearRegistry(); }
};

TEST_F(VexaClassFactoryTest, GetClassUsesTheMatchingConstructor) {
    auto reward = VexaClassFactory::GetClass<Reward>(3, std::string("gem"));
    EXPECT_EQ(reward->Id, 3);
    EXPECT_EQ(reward->Name, "gem");
}

TEST_F(VexaClassFactoryTest, ClassByNameIsFoundUnderTheGameNamespace) {
    // The caller leaves out the "Vexa." prefix. The any_cast succeeds only for the exact held
    // type, here a shared pointer to Reward.
    auto plain = std::any_cast<std::shared_ptr<Reward>>(VexaClassFactory::GetClassByName("Reward"));
    EXPECT_EQ(plain->Id, 0);
    auto made = std::any_cast<std::shared_ptr<Reward>>(
        VexaClassFactory::GetClassByName("Reward", {std::any(8), std::any(std::string("coin"))}));
    EXPECT_EQ(made->Id, 8);
    EXPECT_EQ(made->Name, "coin");
}

TEST_F(VexaClassFactoryTest, UnknownNameOrConstructorFails) {
    EXPECT_THROW(VexaClassFactory::GetClassByName("Vexa.Reward"), engine::ArgumentNullException);
    EXPECT_THROW(VexaClassFactory::GetClassByName("Missing"), engine::ArgumentNullException);
    // A lone double fits neither the empty nor the (int, string) constructor, which is reported
    // differently from an unknown name.
    EXPECT_THROW(VexaClassFactory::GetClassByName("Reward", {std::any(1.5)}), engine::InvalidOperationException);
}

TEST_F(VexaClassFactoryTest, RecordsAreReadByFieldsOrByTheMapper) {
    EXPECT_EQ(VexaClassFactory::GetClassByName<AdParam>(R"({"mCount":4})").mCount, 4);
    EXPECT_EQ(VexaClassFactory::GetClassByJsonMapper<AdParam>(R"({"Count":5,"mCount":9})").mCount, 5);
}

} // namespace
