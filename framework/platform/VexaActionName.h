/*
 * Gives the action texts one compile-time home, so callers and the native side agree on the exact
 * spelling. The constants are plain character pointers and hold no state.
 */
#pragma once

// Names of the custom actions sent to the native SDK. Each text equals its field name except GPLogin ("Login")
// and CheckSubscribeState ("checkSubs").
namespace VexaConstant {

// Static constexpr members are implicitly inline, so the header can be included by many source
// files without duplicate definitions. Compare the texts as strings, since == on two pointers
// compares addresses, and turn one into a std::string before joining it with + to another.
struct ActionName {
    static constexpr const char* GotoReview = "GotoReview";
    static constexpr const char* SubmitScore = "SubmitScore";
    static constexpr const char* VexaLeaderboardScores = "VexaLeaderboardScores";
    static constexpr const char* CopyTextToClipboard = "CopyTextToClipboard";
    static constexpr const char* ExitGame = "ExitGame";
    static constexpr const char* JoinQQGroup = "JoinQQGroup";
    static constexpr const char* LoadTopScores = "LoadTopScores";
    static constexpr const char* LoadCurrentPlayerScore = "LoadCurrentPlayerScore";
    static constexpr const char* LoadPlayerCenteredScores = "LoadPlayerCenteredScores";
    static constexpr const char* GetLeaderboardPlayIcon = "GetLeaderboardPlayIcon";
    static constexpr const char* ShowSavedGamesUI = "ShowSavedGamesUI";
    // The text, not the field name, is what gets sent, so renaming the field is harmless while
    // changing the text is not.
    static constexpr const char* GPLogin = "Login";
    static constexpr const char* WriteSnapshot = "WriteSnapshot";
    static constexpr const char* ResolvedSnapshot = "ResolvedSnapshot";
    static constexpr const char* LoadSnapshot = "LoadSnapshot";
    static constexpr const char* LogNormal = "LogNormal";
    static constexpr const char* LogEvent = "LogEvent";
    static constexpr const char* LogPerfStart = "LogPerfStart";
    static constexpr const char* LogPerfStop = "LogPerfStop";
    static constexpr const char* LogException = "LogException";
    static constexpr const char* LogExceptionStr = "LogExceptionStr";
    static constexpr const char* LocalNotification = "LocalNotification";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* GetDeviceLevel = "GetDeviceLevel";
    static constexpr const char* AdBlocking = "AdBlocking";
    static constexpr const char* ShowSplashStatus = "ShowSplashStatus";
    static constexpr const char* CMPPolicy = "CMPPolicy";
    static constexpr const char* CheckSubscribeState = "checkSubs";
    // SendEmail uses this name and the next one twice: as an action asked through
    // CustomMethodByString and, when that answers empty text, as the name of a stored setting.
    // Changing either text changes both lookups.
    static constexpr const char* FeedbackEmail = "FeedbackEmail";
    static constexpr const char* FeedbackEmailPassword = "FeedbackEmailPassword";
};

} // namespace VexaConstant
