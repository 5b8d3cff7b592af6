#pragma once

#include "engine/appfw/BinaryReader.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Math.h"
#include "engine/render/Vector4.h"

// Reads the compound values of binary data-table rows, each as consecutive little-endian fields. A value that
// runs past the row's end throws engine::appfw::EndOfStreamException.
class VexaBinaryReaderExtension {
public:
    // r, g, b, a as bytes (4 bytes).
    static engine::Color32 ReadColor32(engine::appfw::BinaryReader& binaryReader);
    // r, g, b, a as floats (16 bytes).
    static engine::Color ReadColor(engine::appfw::BinaryReader& binaryReader);
    // x, y, z, w (16 bytes).
    static engine::Quaternion ReadQuaternion(engine::appfw::BinaryReader& binaryReader);
    // x, y, width, height (16 bytes).
    static engine::Rect ReadRect(engine::appfw::BinaryReader& binaryReader);
    static engine::Vector2 ReadVector2(engine::appfw::BinaryReader& binaryReader);
    static engine::Vector3 ReadVector3(engine::appfw::BinaryReader& binaryReader);
    static engine::Vector4 ReadVector4(engine::appfw::BinaryReader& binaryReader);
    // A signed 64-bit count of 100 ns ticks since 0001-01-01 00:00, of unspecified kind (8 bytes). Ticks outside
    // the date range throw engine::ArgumentOutOfRangeException.
    static engine::DateTime ReadDateTime(engine::appfw::BinaryReader& binaryReader);
};
