#pragma once

#include <string>

class VexaWrapColorUtility {
public:
    // The text inside a rich-text colour tag; color is the hexadecimal value without "#".
    static std::string WrapColor(const std::string& str, const std::string& color);
};
