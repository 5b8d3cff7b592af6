#include "framework/core/BuildInfo.h"

#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaDeviceModel.h"
#include "framework/core/VexaVersionInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::json;

TEST(BuildInfo, TheFieldReaderUsesFieldNamesAndTheMapperPropertyNames) {
    const BuildInfo fromFields = FromJson<BuildInfo>(
        R"({"mGameVersion":"1.2.0","mInternalGameVersion":120,"mStronger":1,"mEND_OF_JSON":"end","GameVersion":"x"})");
    EXPECT_EQ(fromFields.GameVersion(), "1.2.0");
    EXPECT_EQ(fromFields.InternalGameVersion(), 120);
    EXPECT_EQ(fromFields.Stronger(), 1);

    const BuildInfo fromMapper = MapperToObject<BuildInfo>(
        R"({"GameVersion":"2.0.1","InternalGameVersion":201,"CheckVersionAndroidUrl":"http://v","mGameVersion":"x",
            "mEND_OF_JSON":"ignored"})");
    EXPECT_EQ(fromMapper.GameVersion(), "2.0.1");
    EXPECT_EQ(fromMapper.InternalGameVersion(), 201);
    EXPECT_EQ(fromMapper.CheckVersionAndroidUrl(), "http://v");
}

// The end marker is a field of the saved text only; the mapper's view of the record leaves it out.
TEST(BuildInfo, TheEndMarkerIsWrittenByTheFieldWriterOnly) {
    BuildInfo info;
    info.SetResourceUrl("http://r");
    const Json fields = Json::parse(ToJson(info));
    EXPECT_TRUE(fields.contains("mEND_OF_JSON"));
    EXPECT_EQ(fields.at("mResourceUrl"), "http://r");
    const Json mapped = MapperToJsonValue(info);
    EXPECT_FALSE(mapped.contains("END_OF_JSON"));
    EXPECT_FALSE(mapped.contains("mEND_OF_JSON"));
    EXPECT_EQ(mapped.at("ResourceUrl"), "http://r");
}

TEST(VexaVersionInfo, PropertyNamesAreTheKeys) {
    const auto info = MapperToObject<VexaVersionInfo>(
        R"({"ForceGameUpdate":true,"LatestGameVersion":"1.4","InternalResourceVersion":12,"VersionListLength":300})");
    EXPECT_TRUE(info.ForceGameUpdate());
    EXPECT_EQ(info.LatestGameVersion(), "1.4");
    EXPECT_EQ(info.InternalResourceVersion(), 12);
    EXPECT_EQ(info.VersionListLength(), 300);
    EXPECT_EQ(info.GameUpdateUrl(), "");
}

TEST(VexaDeviceModel, ReadsItsFieldsAndShowsThemReadOnly) {
    const auto model = FromJson<VexaDeviceModel>(R"({"m_DeviceName":"Pixel","m_ModelName":"P7","m_QualityLevel":4})");
    EXPECT_EQ(model.DeviceName(), "Pixel");
    EXPECT_EQ(model.ModelName(), "P7");
    EXPECT_EQ(model.QualityLevel(), VexaQualityLevelType::Beautiful);
    EXPECT_EQ(MapperToJson(model), R"({"DeviceName":"Pixel","ModelName":"P7","QualityLevel":4})");
    EXPECT_EQ(ToString(VexaQualityLevelType::Fantastic), "Fantastic");
    EXPECT_EQ(TryParseVexaQualityLevelType("Simple"), VexaQualityLevelType::Simple);
}

} // namespace
