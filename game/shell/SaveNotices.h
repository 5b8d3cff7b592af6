#pragma once

namespace engine::appfw {
class SettingComponent;
}

// Tells the player, once a run each, that progress cannot be saved and that the saved progress could not be read
// and was kept aside. A notice raised before the first screen is shown when the first screen opens.
namespace save_notices {

// Dictionary keys of the two notices.
inline constexpr const char* SaveFailedKey = "SaveFailedNotice";
inline constexpr const char* KeptAsideKey = "SaveKeptAsideNotice";

// Starts a run's watch on the settings store: a failed save raises the save notice; a load that found the file
// damaged raises the kept-aside notice.
void Watch(engine::appfw::SettingComponent& settings);
// The first screen is open: the raised notices show now, later ones at once.
void FirstScreenOpened();

} // namespace save_notices
