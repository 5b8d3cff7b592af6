#pragma once

#include <string>
#include <string_view>

// Escaping of text as URI data.
class VexaWebUtility {
public:
    // Every UTF-8 byte outside the unreserved characters (letters, digits, "-", ".", "_", "~") as "%XX".
    static std::string EscapeString(std::string_view stringToEscape);
    // Decodes "%XX" escapes; an escape that is malformed or does not form valid UTF-8 stays as it is.
    static std::string UnescapeString(std::string_view stringToUnescape);
};
