#pragma once

#include "engine/codec/Bytes.h"

namespace engine::codec::Gzip {

// One GZIP member holding `data`, DEFLATE at the default level. The header is fixed so that equal input gives
// equal output on every platform: no flags, no file name, modification-time bytes 19 86 02 20 (offsets 4..7),
// extra flags 0 and OS byte 3 (Unix) whatever the platform the build runs on.
Bytes Compress(ByteSpan data);

// The data of a GZIP stream: one member or several concatenated ones, each with or without the optional header
// fields (extra, file name, comment, header CRC). Empty, truncated or corrupt input, a wrong CRC or length, and
// bytes after a member that do not start another member raise InvalidDataException.
Bytes Decompress(ByteSpan data);

} // namespace engine::codec::Gzip
