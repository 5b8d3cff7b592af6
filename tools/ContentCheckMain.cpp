// Checks the shipped data tables: ContentCheck [<folder of the text tables>]. Prints one line per fault and exits
// with 1 when there is any (tools/README.md).

#include "tools/ContentCheck.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [<tables folder>]\n", argc > 0 ? argv[0] : "ContentCheck");
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : "content/VexaResources/DataTables/Txt";
    const auto faults = ContentCheck::CheckFolder(folder);
    for (const auto& fault : faults)
        std::fprintf(stderr, "%s\n", fault.ToString().c_str());
    if (!faults.empty()) {
        std::fprintf(stderr, "%zu faults in %s\n", faults.size(), folder.string().c_str());
        return 1;
    }
    std::printf("The tables in %s are consistent.\n", folder.string().c_str());
    return 0;
}
