/*
 * Maps ad kinds to their names and back through a single compile-time table, which serves both
 * logging-style output and parsing by name.
 */
#include "framework/platform/AdsType.h"

#include "engine/base/EnumNames.h"

namespace {

// The enum values are not contiguous (0 to 13, then 100 to 104, 201, 301 and 401), so rows pair
// each value with its name instead of relying on position. Add a row with every new member.
constexpr auto kNames = engine::MakeEnumNames<AdsType>({
    {AdsType::None, "None"},
    {AdsType::AT_Banner_Top, "AT_Banner_Top"},
    {AdsType::AT_Banner_Bottom, "AT_Banner_Bottom"},
    {AdsType::AT_Interstitial, "AT_Interstitial"},
    {AdsType::AT_RewardVideo, "AT_RewardVideo"},
    {AdsType::AT_Native, "AT_Native"},
    {AdsType::AT_FullScreenVideo, "AT_FullScreenVideo"},
    {AdsType::AT_SplashAd, "AT_SplashAd"},
    {AdsType::AT_NativeBanner, "AT_NativeBanner"},
    {AdsType::AT_Banner_Native_Top, "AT_Banner_Native_Top"},
    {AdsType::AT_Interstitial_Graphic, "AT_Interstitial_Graphic"},
    {AdsType::AT_Interactive, "AT_Interactive"},
    {AdsType::AT_Reward_IntVideo, "AT_Reward_IntVideo"},
    {AdsType::AT_Native_Int, "AT_Native_Int"},
    {AdsType::Cross_Card, "Cross_Card"},
    {AdsType::Cross_Folder, "Cross_Folder"},
    {AdsType::Cross_Icon, "Cross_Icon"},
    {AdsType::Cross_Icons, "Cross_Icons"},
    {AdsType::Cross_Float, "Cross_Float"},
    {AdsType::IA_Icon, "IA_Icon"},
    {AdsType::H5GameIcon, "H5GameIcon"},
    {AdsType::Icon_AppLuck, "Icon_AppLuck"},
});

} // namespace

// A number in a gap still gives text: 14 becomes "14".
std::string ToString(AdsType type) {
    return kNames.NameOrNumber(type);
}

// The full member name is needed, prefix included: "AT_Native" matches, "Native" does not.
std::optional<AdsType> TryParseAdsType(std::string_view text) {
    return kNames.Parse(text);
}
