#include "framework/core/VexaBinaryReaderExtension.h"
#include "engine/appfw/BinaryWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::appfw::BinaryReader;
using engine::appfw::BinaryWriter;

BinaryWriter Floats(std::initializer_list<float> values) {
    BinaryWriter writer;
    for (float value : values)
        writer.WriteSingle(value);
    return writer;
}

TEST(VexaBinaryReaderExtension, ReadColor32TakesFourBytesInChannelOrder) {
    const std::vector<std::uint8_t> bytes{10, 20, 30, 40, 99};
    BinaryReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_EQ(VexaBinaryReaderExtension::ReadColor32(reader), (engine::Color32{10, 20, 30, 40}));
    EXPECT_EQ(reader.Position(), 4u);
}

TEST(VexaBinaryReaderExtension, FloatValuesReadTheirFieldsInOrder) {
    const auto writer = Floats({1.0f, -2.5f, 3.25f, 0.5f, 7.0f});
    const std::span<const std::uint8_t> bytes(writer.Bytes());
    {
        BinaryReader reader(bytes);
        const auto c = VexaBinaryReaderExtension::ReadColor(reader);
        EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{1.0f, -2.5f, 3.25f, 0.5f}));
        EXPECT_EQ(reader.Position(), 16u);
    }
    {
        BinaryReader reader(bytes);
        const auto q = VexaBinaryReaderExtension::ReadQuaternion(reader);
        EXPECT_EQ((std::vector<float>{q.x, q.y, q.z, q.w}), (std::vector<float>{1.0f, -2.5f, 3.25f, 0.5f}));
        EXPECT_EQ(reader.Position(), 16u);
    }
    {
        BinaryReader reader(bytes);
        EXPECT_EQ(VexaBinaryReaderExtension::ReadRect(reader), (engine::Rect{1.0f, -2.5f, 3.25f, 0.5f}));
        EXPECT_EQ(reader.Position(), 16u);
    }
    {
        BinaryReader reader(bytes);
        const auto v = VexaBinaryReaderExtension::ReadVector2(reader);
        EXPECT_EQ(v.x, 1.0f);
        EXPECT_EQ(v.y, -2.5f);
        EXPECT_EQ(reader.Position(), 8u);
    }
    {
        BinaryReader reader(bytes);
        const auto v = VexaBinaryReaderExtension::ReadVector3(reader);
        EXPECT_EQ((std::vector<float>{v.x, v.y, v.z}), (std::vector<float>{1.0f, -2.5f, 3.25f}));
        EXPECT_EQ(reader.Position(), 12u);
    }
    {
        BinaryReader reader(bytes);
        EXPECT_EQ(VexaBinaryReaderExtension::ReadVector4(reader), (engine::Vector4{1.0f, -2.5f, 3.25f, 0.5f}));
        EXPECT_EQ(reader.Position(), 16u);
    }
}

TEST(VexaBinaryReaderExtension, ReadDateTimeTakesTicksOfUnspecifiedKind) {
    const engine::DateTime when(2024, 2, 29, 13, 45, 30, engine::DateTimeKind::Utc);
    BinaryWriter writer;
    writer.WriteInt64(when.Ticks());
    BinaryReader reader{std::span<const std::uint8_t>(writer.Bytes())};
    const auto read = VexaBinaryReaderExtension::ReadDateTime(reader);
    EXPECT_EQ(read.Ticks(), when.Ticks());
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Unspecified);
}

TEST(VexaBinaryReaderExtension, TicksOutsideTheDateRangeFail) {
    BinaryWriter writer;
    writer.WriteInt64(-1);
    BinaryReader reader{std::span<const std::uint8_t>(writer.Bytes())};
    EXPECT_THROW(VexaBinaryReaderExtension::ReadDateTime(reader), engine::ArgumentOutOfRangeException);
}

TEST(VexaBinaryReaderExtension, AValueCutShortIsTheEndOfTheStream) {
    const auto writer = Floats({1.0f, 2.0f, 3.0f});
    BinaryReader reader{std::span<const std::uint8_t>(writer.Bytes())};
    EXPECT_THROW(VexaBinaryReaderExtension::ReadVector4(reader), engine::appfw::EndOfStreamException);
}

} // namespace
