// Writes the binary form of a data table from its text form: DataTableConvert <input.txt> <output.bytes>.
// The build runs it for every text table of the content tree (tools/README.md).

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableConverter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <input.txt> <output.bytes>\n", argc > 0 ? argv[0] : "DataTableConvert");
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];

    std::string text;
    std::string error;
    if (!engine::appfw::ReadWholeFile(input, text, &error)) {
        std::fprintf(stderr, "%s: can not be read: %s\n", input.string().c_str(), error.c_str());
        return 1;
    }
    const auto conversion = engine::appfw::DataTableConverter::ConvertTextToBinary(text);
    if (!conversion.Success) {
        std::fprintf(stderr, "%s: %s\n", input.string().c_str(), conversion.ErrorMessage.c_str());
        return 1;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(conversion.Bytes.data()), conversion.Bytes.size());
    if (!engine::appfw::WriteFileAtomically(output, bytes, &error)) {
        std::fprintf(stderr, "%s: can not be written: %s\n", output.string().c_str(), error.c_str());
        return 1;
    }
    return 0;
}
