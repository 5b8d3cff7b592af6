#pragma once

#include <string>

// The shop's localised texts and its message dialog.
namespace shop_text {

inline constexpr const char* PurchaseSuccessKey = "Purchase_Success";
inline constexpr const char* PurchaseFailedKey = "Purchase_Failed";

// The current language's text of the key; the key itself while no localisation is bound.
std::string Localized(const std::string& key);
// The same with "{0}" filled with the number.
std::string Localized(const std::string& key, int arg);
// Opens the message dialog (form 108) with the localised text of the key; logged when no UI is bound.
void TellPlayer(const std::string& key);

} // namespace shop_text
