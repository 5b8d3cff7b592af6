// Data tables in binary form: the first byte picks one of the game's row types, the rest is the table's bytes,
// parsed as a table of those rows.

#include "engine/testing/World.h"
#include "fuzz/DataTableRows.h"
#include "fuzz/FuzzSupport.h"

#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    engine::testing::World world;
    const auto table = fuzz::NewGameTable(data[0]);
    std::string error;
    const bool read = table->ParseData(std::span<const std::uint8_t>(data + 1, size - 1), {}, &error);
    fuzz::Check(read || !error.empty(), "a failed parse gave no message");
    return 0;
}
