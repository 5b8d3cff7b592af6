/*
 * Translates native result codes to their names and back with one constant table shared by both
 * directions.
 */
#include "framework/platform/CallBackStatus.h"

#include "engine/base/EnumNames.h"

namespace {

// The strings repeat the enumerators letter for letter, so text must use "CALL_FALIED" and
// "CALL_Revenue" in just that form to be parsed. A code added to the enum also needs a row here.
constexpr auto kNames = engine::MakeEnumNames<CallBackStatus>({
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
});

} // namespace

// Codes start at 1, so a zero value has no name and comes out as "0".
std::string ToString(CallBackStatus status) {
    return kNames.NameOrNumber(status);
}

// The result is optional, so callers must handle text that names no status before using it.
std::optional<CallBackStatus> TryParseCallBackStatus(std::string_view text) {
    return kNames.Parse(text);
}
