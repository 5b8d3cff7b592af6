// What a resource server and the time pages answer: byte 0 picks the version list (even) or an HTTP "Date" header
// value (odd); the rest is the text. A list that reads must keep every resource name inside the resource folder;
// a date that reads is an instant in UTC.

#include "engine/appfw/PathInside.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/base/DateTime.h"
#include "fuzz/FuzzSupport.h"
#include "framework/platform/WebTimeManager.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const auto list = engine::appfw::ResourceComponent::ParseVersionList(text);
        if (!list)
            return 0;
        for (const auto& resource : list->Resources) {
            fuzz::Check(engine::appfw::PathInside("Resources", resource.Name).has_value(),
                        "a kept version list names a resource outside the folder");
            fuzz::Check(resource.Length >= 0, "a kept version list has a negative length");
        }
        return 0;
    }
    if (const auto instant = WebTimeManager::FormattingGMT(text))
        fuzz::Check(instant->Kind() == engine::DateTimeKind::Utc, "a read date is not in UTC");
    return 0;
}
