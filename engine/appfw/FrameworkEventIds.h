#pragma once

namespace engine::appfw {

// Event ids of the records the framework's own components fire. They sit below the game's channels
// (7000 and up) so that the two ranges never meet.
namespace FrameworkEventIds {
inline constexpr int LoadDictionarySuccess = 1001;
inline constexpr int LoadDictionaryFailure = 1002;
inline constexpr int WebRequestSuccess = 1011;
inline constexpr int WebRequestFailure = 1012;
inline constexpr int DownloadStart = 1021;
inline constexpr int DownloadUpdate = 1022;
inline constexpr int DownloadSuccess = 1023;
inline constexpr int DownloadFailure = 1024;
inline constexpr int LoadDataTableSuccess = 1031;
inline constexpr int LoadDataTableFailure = 1032;
inline constexpr int OpenUIFormSuccess = 1041;
inline constexpr int OpenUIFormFailure = 1042;
inline constexpr int PlaySoundSuccess = 1051;
inline constexpr int PlaySoundFailure = 1052;
inline constexpr int ShowEntitySuccess = 1061;
inline constexpr int ShowEntityFailure = 1062;
inline constexpr int HideEntityComplete = 1063;
inline constexpr int ResourceUpdateStart = 1071;
inline constexpr int ResourceUpdateChanged = 1072;
inline constexpr int ResourceUpdateSuccess = 1073;
inline constexpr int ResourceUpdateFailure = 1074;
} // namespace FrameworkEventIds

} // namespace engine::appfw
