#include "framework/platform/CallBackStatus.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<CallBackStatus, std::string_view>, 19> kNames{{
    {CallBackStatus::CALL_SUCCESS, "CALL_SUCCESS"},
    {CallBackStatus::CALL_FALIED, "CALL_FALIED"},
    {CallBackStatus::CALL_SURE, "CALL_SURE"},
    {CallBackStatus::CALL_CANCEL, "CALL_CANCEL"},
    {CallBackStatus::CALL_GO, "CALL_GO"},
    {CallBackStatus::CALL_LOADFALIED, "CALL_LOADFALIED"},
    {CallBackStatus::CALL_ERROR, "CALL_ERROR"},
    {CallBackStatus::CALL_AD_SHOW, "CALL_AD_SHOW"},
    {CallBackStatus::CALL_AD_CLICK, "CALL_AD_CLICK"},
    {CallBackStatus::CALL_AD_LOADED, "CALL_AD_LOADED"},
    {CallBackStatus::CALL_START, "CALL_START"},
    {CallBackStatus::CALL_UPDATE, "CALL_UPDATE"},
    {CallBackStatus::CALL_INVALID, "CALL_INVALID"},
    {CallBackStatus::CALL_SKIPPED, "CALL_SKIPPED"},
    {CallBackStatus::CALL_CLOSE, "CALL_CLOSE"},
    {CallBackStatus::CALL_REQUEST_SHOW, "CALL_REQUEST_SHOW"},
    {CallBackStatus::CALL_Revenue, "CALL_Revenue"},
    {CallBackStatus::CALL_AD_IMPRESSION, "CALL_AD_IMPRESSION"},
    {CallBackStatus::CALL_BILLING_ALREADY_OWNED, "CALL_BILLING_ALREADY_OWNED"},
}};

} // namespace

std::string ToString(CallBackStatus status) {
    for (const auto& [member, name] : kNames)
        if (member == status)
            return std::string(name);
    return std::to_string(static_cast<int>(status));
}

std::optional<CallBackStatus> TryParseCallBackStatus(std::string_view text) {
    for (const auto& [member, name] : kNames)
        if (name == text)
            return member;
    return std::nullopt;
}
