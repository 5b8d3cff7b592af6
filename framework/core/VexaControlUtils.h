#pragma once

#include <functional>
#include <string>
#include <vector>

class VexaControlUtils {
public:
    // The text split on "," without empty entries, in order; empty text gives an empty list.
    static std::vector<std::string> GetStrList(const std::string& data);
    // Calls trueCallback when flag is set, else falseCallback; engine::NullReferenceException when the chosen
    // callback is missing.
    static void BoolCallback(bool flag, const std::function<void()>& trueCallback,
                             const std::function<void()>& falseCallback);
};
