#pragma once

// Shared pieces of the fuzz targets: inputs as text, files in the data folder, and property checks that stop the
// run with a message when the code under test breaks a promise.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Aborts with the message when the condition fails, so that libFuzzer keeps the input as a crash.
inline void Check(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Writes the bytes to the file; a target that can not write its input tests nothing, so it stops.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Check(static_cast<bool>(out), "the input file could not be written");
}

} // namespace fuzz
