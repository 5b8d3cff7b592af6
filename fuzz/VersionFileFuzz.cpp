// What an update server answers for the version file: byte 0 picks the whole text as the version file (even) or
// as an address checked against the configured version-file address (odd). A resource address that is let through
// must be https on the configured host, with no user and no space, control character or backslash.

#include "fuzz/FuzzSupport.h"
#include "game/shell/ProcedureCheckVersion.h"

#include <cctype>
#include <string>

namespace {

constexpr const char* Configured = "https://update.test/version.json";

void CheckAddress(const std::string& url) {
    if (!ProcedureCheckVersion::RefuseUpdateUrl(url, Configured).empty())
        return;
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    fuzz::Check(scheme == "https://", "an address that is not https was let through");
    fuzz::Check(ProcedureCheckVersion::RefuseVersionFileUrl(url).empty(),
                "a resource address was let through that could not serve the version file");
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        fuzz::Check(byte > 0x20 && byte != 0x7f && c != '\\',
                    "an address with a space or control byte was let through");
    }
    const std::size_t end = url.find_first_of("/?#", 8);
    const std::string authority = url.substr(8, end == std::string::npos ? std::string::npos : end - 8);
    fuzz::Check(authority.find('@') == std::string::npos, "an address naming a user was let through");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 1) {
        CheckAddress(text);
        return 0;
    }
    if (const auto info = ProcedureCheckVersion::ParseVersionInfo(text)) {
        CheckAddress(info->GameUpdateUrl());
        (void)ProcedureCheckVersion::GetResourceVersionName("1.2.3", info->InternalResourceVersion());
    }
    return 0;
}
