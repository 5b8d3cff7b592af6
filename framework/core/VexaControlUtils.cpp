/*
 * Splits comma-separated text and runs one of two callbacks.
 */
#include "framework/core/VexaControlUtils.h"

#include "engine/base/Exception.h"

std::vector<std::string> VexaControlUtils::GetStrList(const std::string& data) {
    std::vector<std::string> list;
    std::size_t start = 0;
    // A start equal to the size still gets a pass, which adds nothing and ends the loop. "a,,b"
    // gives "a" and "b".
    while (start <= data.size()) {
        std::size_t end = data.find(',', start);
        if (end == std::string::npos)
            end = data.size();
        if (end > start)
            list.push_back(data.substr(start, end - start));
        start = end + 1;
    }
    return list;
}

void VexaControlUtils::BoolCallback(bool flag, const std::function<void()>& trueCallback,
                                    const std::function<void()>& falseCallback) {
    const std::function<void()>& chosen = flag ? trueCallback : falseCallback;
    // Just the chosen callback is checked; the other may be empty.
    if (!chosen)
        throw engine::NullReferenceException();
    chosen();
}
