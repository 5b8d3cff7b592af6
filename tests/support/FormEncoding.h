#pragma once

#include <cctype>
#include <cstddef>
#include <map>
#include <string>

namespace engine::testing {

// Undoes URL encoding: '+' is a space and %XX a byte; a '%' not followed by two hex digits stays as it is.
inline std::string UrlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits a form body such as "a=1&b=x+y" into its decoded fields; a field without '=' has an empty value.
inline std::map<std::string, std::string> DecodeForm(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            fields[UrlDecode(pair.substr(0, equals))] =
                equals == std::string::npos ? std::string() : UrlDecode(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return fields;
}

} // namespace engine::testing
