/*
 * Builds a rich-text colour tag without checking either argument.
 */
#include "framework/core/VexaWrapColorUtility.h"

#include "framework/core/VexaString.h"

std::string VexaWrapColorUtility::WrapColor(const std::string& str, const std::string& color) {
    // The placeholders reverse the parameter order: "Hi" with "FF0000" gives
    // "<color=#FF0000>Hi</color>".
    return VexaString::Format("<color=#{0}>{1}</color>", color, str);
}
