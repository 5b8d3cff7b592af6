#pragma once

#include "engine/base/Exception.h"

#include <string>

namespace engine::codec {

// Compressed data that is not a valid stream (bad header, corrupt block, wrong check sum, cut short).
class InvalidDataException : public IOException {
public:
    InvalidDataException() : IOException("Found invalid data while decoding.") {}
    explicit InvalidDataException(const std::string& message) : IOException(message) {}
};

// Bytes that do not form valid text in the encoding asked for, raised by strict decoding only.
class DecoderFallbackException : public ArgumentException {
public:
    DecoderFallbackException() : ArgumentException("Unable to translate bytes to Unicode.") {}
    explicit DecoderFallbackException(const std::string& message) : ArgumentException(message) {}
};

} // namespace engine::codec
