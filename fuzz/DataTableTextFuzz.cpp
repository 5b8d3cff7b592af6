// Data tables in text form: the first byte picks one of the game's row types, the rest is the table's text. The
// text is parsed as a table of those rows and converted to the binary form by the build's converter; when both
// forms parse, they must hold the same rows.

#include "engine/appfw/DataTableConverter.h"
#include "engine/testing/World.h"
#include "fuzz/DataTableRows.h"
#include "fuzz/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    engine::testing::World world;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto fromText = fuzz::NewGameTable(data[0]);
    std::string error;
    const bool textRead = fromText->ParseData(text, {}, &error);
    fuzz::Check(textRead || !error.empty(), "a failed text parse gave no message");

    const engine::appfw::DataTableConversion conversion = engine::appfw::DataTableConverter::ConvertTextToBinary(text);
    fuzz::Check(conversion.Success || !conversion.ErrorMessage.empty(), "a failed conversion gave no message");
    if (!conversion.Success)
        return 0;
    const auto fromBytes = fuzz::NewGameTable(data[0]);
    if (!textRead || !fromBytes->ParseData(std::span<const std::uint8_t>(conversion.Bytes)))
        return 0;
    fuzz::Check(fromBytes->Count() == fromText->Count(), "the binary form holds another number of rows");
    fuzz::Check(conversion.RowCount == fromText->Count(), "the converter counted other rows");
    return 0;
}
