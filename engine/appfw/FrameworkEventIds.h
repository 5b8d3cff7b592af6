#pragma once

namespace engine::appfw {

// Event ids of the records the framework's own components fire. They sit below the game's channels
// (7000 and up) so that the two ranges never meet.
namespace FrameworkEventIds {
inline constexpr int LoadDictionarySuccess = 1001;
inline constexpr int LoadDictionaryFailure = 1002;
} // namespace FrameworkEventIds

} // namespace engine::appfw
