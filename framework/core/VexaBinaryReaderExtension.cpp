#include "framework/core/VexaBinaryReaderExtension.h"

engine::Color32 VexaBinaryReaderExtension::ReadColor32(engine::appfw::BinaryReader& binaryReader) {
    const auto r = binaryReader.ReadByte();
    const auto g = binaryReader.ReadByte();
    const auto b = binaryReader.ReadByte();
    const auto a = binaryReader.ReadByte();
    return {r, g, b, a};
}

engine::Color VexaBinaryReaderExtension::ReadColor(engine::appfw::BinaryReader& binaryReader) {
    const float r = binaryReader.ReadSingle();
    const float g = binaryReader.ReadSingle();
    const float b = binaryReader.ReadSingle();
    const float a = binaryReader.ReadSingle();
    return {r, g, b, a};
}

engine::Quaternion VexaBinaryReaderExtension::ReadQuaternion(engine::appfw::BinaryReader& binaryReader) {
    const float x = binaryReader.ReadSingle();
    const float y = binaryReader.ReadSingle();
    const float z = binaryReader.ReadSingle();
    const float w = binaryReader.ReadSingle();
    return {x, y, z, w};
}

engine::Rect VexaBinaryReaderExtension::ReadRect(engine::appfw::BinaryReader& binaryReader) {
    const float x = binaryReader.ReadSingle();
    const float y = binaryReader.ReadSingle();
    const float width = binaryReader.ReadSingle();
    const float height = binaryReader.ReadSingle();
    return {x, y, width, height};
}

engine::Vector2 VexaBinaryReaderExtension::ReadVector2(engine::appfw::BinaryReader& binaryReader) {
    const float x = binaryReader.ReadSingle();
    const float y = binaryReader.ReadSingle();
    return {x, y};
}

engine::Vector3 VexaBinaryReaderExtension::ReadVector3(engine::appfw::BinaryReader& binaryReader) {
    const float x = binaryReader.ReadSingle();
    const float y = binaryReader.ReadSingle();
    const float z = binaryReader.ReadSingle();
    return {x, y, z};
}

engine::Vector4 VexaBinaryReaderExtension::ReadVector4(engine::appfw::BinaryReader& binaryReader) {
    const float x = binaryReader.ReadSingle();
    const float y = binaryReader.ReadSingle();
    const float z = binaryReader.ReadSingle();
    const float w = binaryReader.ReadSingle();
    return {x, y, z, w};
}

engine::DateTime VexaBinaryReaderExtension::ReadDateTime(engine::appfw::BinaryReader& binaryReader) {
    return engine::DateTime(binaryReader.ReadInt64(), engine::DateTimeKind::Unspecified);
}
