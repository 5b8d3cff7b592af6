/*
 * Gathers compile-time constants in structs of static members: fixed names, configuration and
 * player keys, load priorities and notification ids. The configuration keys suit lookups such as
 * the readers of VexaConfigComponent. Static constexpr members are implicitly inline, so many
 * source files can include the header without separate definitions. The texts are plain character
 * pointers: == between two of them compares addresses, so wrap one in std::string or
 * std::string_view to compare the text.
 */
#pragma once

// The framework's constant tables. VexaConstant is a namespace so that the tables owned by other
// modules (native action names, protocol keys) can be declared beside these in their own headers.
namespace VexaConstant {

// Each string is written out in full even where one contains another: UGuiForm starts with the
// text of HFFilePrefix, and HFNameSpace is NameSpace followed by ".H". A changed prefix or
// namespace does not carry over to the longer strings.
struct Standard {
    static constexpr const char* NameSpace = "VexaDemo";
    static constexpr const char* FilePrefix = "Vexa";
    static constexpr const char* HFFilePrefix = "HVexa";
    static constexpr const char* HFNameSpace = "VexaDemo.H";
    static constexpr const char* PATH_UI = "UI";
    static constexpr const char* PATH_Modules = "Modules";
    static constexpr const char* UGuiForm = "HVexaUGuiForm";
};

// Names of configuration keys; each value is its own name except where noted.
struct Config {
    // Not a key: the initialisation vector of the text cipher (16 ASCII characters).
    static constexpr const char* AesIv = "VexaGameCipherIv";
    // How a missing key shows depends on the reader: the Bool and text readers of
    // VexaConfigComponent answer false and "", while its int, float, vector, sprite and font
    // readers throw.
    static constexpr const char* TextFont = "TextFont";
    static constexpr const char* TextSize = "TextSize";
    static constexpr const char* TextSizeDelta = "TextSizeDelta";
    // The suffixes GameVersion, GameCode, ResourceServer and ResourceTestServer exist for the
    // prefixes Android, iOS, Windows and MacOS; Web has just the first two. Code that builds a key
    // from prefix and suffix must allow for that.
    static constexpr const char* AndroidGameVersion = "AndroidGameVersion";
    static constexpr const char* AndroidGameCode = "AndroidGameCode";
    static constexpr const char* AndroidResourceServer = "AndroidResourceServer";
    static constexpr const char* AndroidResourceTestServer = "AndroidResourceTestServer";
    static constexpr const char* AndroidProjPath = "AndroidProjPath";
    static constexpr const char* iOSProjName = "iOSProjName";
    static constexpr const char* iOSGameVersion = "iOSGameVersion";
    static constexpr const char* iOSGameCode = "iOSGameCode";
    static constexpr const char* iOSResourceServer = "iOSResourceServer";
    static constexpr const char* iOSResourceTestServer = "iOSResourceTestServer";
    // The word Resource stands before ProjPath here but not in AndroidProjPath, so one pattern
    // does not yield both keys.
    static constexpr const char* iOSResourceProjPath = "iOSResourceProjPath";
    static constexpr const char* WindowsGameVersion = "WindowsGameVersion";
    static constexpr const char* WindowsGameCode = "WindowsGameCode";
    static constexpr const char* WindowsResourceServer = "WindowsResourceServer";
    static constexpr const char* WindowsResourceTestServer = "WindowsResourceTestServer";
    static constexpr const char* MacOSGameVersion = "MacOSGameVersion";
    static constexpr const char* MacOSGameCode = "MacOSGameCode";
    static constexpr const char* MacOSResourceServer = "MacOSResourceServer";
    static constexpr const char* MacOSResourceTestServer = "MacOSResourceTestServer";
    static constexpr const char* GameType = "GameType";
    // The text looked up is "AndroidGProjName", with a G that the identifier lacks; AndroidProj
    // below differs in the same way. Configuration data must use the string.
    static constexpr const char* AndroidProjName = "AndroidGProjName";
    static constexpr const char* AndroidProj = "AndroidGProj";
    static constexpr const char* WebProjName = "WebProjName";
    static constexpr const char* WebGameVersion = "WebGameVersion";
    static constexpr const char* WebGameCode = "WebGameCode";
    static constexpr const char* ForcedUpdateVersion = "ForcedUpdateVersion";
    static constexpr const char* NeedUpgradeResourceVersion = "NeedUpgradeResourceVersion";
    static constexpr const char* InternalResourceVersion = "InternalResourceVersion";
    // Four of the Custom keys have a twin with H after Custom: NameSpace, FilePrefix, Assembly and
    // ScriptsPath.
    static constexpr const char* CustomNameSpace = "CustomNameSpace";
    static constexpr const char* CustomHNameSpace = "CustomHNameSpace";
    static constexpr const char* CustomFrameworkNameSpace = "CustomFrameworkNameSpace";
    static constexpr const char* CustomFilePrefix = "CustomFilePrefix";
    static constexpr const char* CustomHFilePrefix = "CustomHFilePrefix";
    static constexpr const char* CustomAssembly = "CustomAssembly";
    static constexpr const char* CustomHAssembly = "CustomHAssembly";
    static constexpr const char* CustomVexaResources = "CustomVexaResources";
    static constexpr const char* CustomUGuiForm = "CustomUGuiForm";
    static constexpr const char* CustomScriptsPath = "CustomScriptsPath";
    static constexpr const char* CustomHScriptsPath = "CustomHScriptsPath";
    static constexpr const char* SpriteAtlasName = "SpriteAtlasName";
    static constexpr const char* AtlasName = "AtlasName";
    static constexpr const char* AtalsMaxTextureSize = "AtalsMaxTextureSize";
    static constexpr const char* AtalsFormat = "AtalsFormat";
    static constexpr const char* AtalsTextureCompression = "AtalsTextureCompression";
    static constexpr const char* AtalsCompressionQuality = "AtalsCompressionQuality";
    static constexpr const char* CustomJniClassName = "CustomJniClassName";
    static constexpr const char* CustomJniBaseClassName = "CustomJniBaseClassName";
    static constexpr const char* CustomSecretKey = "CustomSecretKey";
    static constexpr const char* ShowAllLog = "ShowAllLog";
    static constexpr const char* ShowNetLog = "ShowNetLog";
    static constexpr const char* IsGM = "IsGM";
    static constexpr const char* OpenCheckNet = "OpenCheckNet";
    static constexpr const char* RemoteConfig = "RemoteConfig";
    static constexpr const char* CanShowVideoView = "CanShowVideoView";
    static constexpr const char* CanShowBannerView = "CanShowBannerView";
    static constexpr const char* AdVideoViewNode = "AdVideoViewNode";
    static constexpr const char* BottomBannerNode = "BottomBannerNode";
    static constexpr const char* TopBannerNode = "TopBannerNode";

    // Display labels of ad kinds by kind number, for the authoring tools.
    static constexpr const char* AdName[7] = {"", "顶部banner", "底部banner", "插屏广告", "激励视频", "", "全面屏"};
};

struct Player {
    // This key carries a "play." prefix, while OffLineData does not, so no common prefix selects
    // both.
    static constexpr const char* NeedOffLine = "play.needOffLine";
    static constexpr const char* OffLineData = "OffLineData";
};

// Load priorities passed to the asset loads.
struct AssetPriority {
    // The three data kinds share the highest number, 100; fonts and forms follow at 50, then
    // sound, music and scenes down to 0.
    static constexpr int ConfigAsset = 100;
    static constexpr int DataTableAsset = 100;
    static constexpr int DictionaryAsset = 100;
    static constexpr int FontAsset = 50;
    static constexpr int UIFormAsset = 50;
    static constexpr int SoundAsset = 30;
    static constexpr int MusicAsset = 20;
    static constexpr int SceneAsset = 0;
};

// The framework's own channel for forms.
struct Notification {
    static constexpr int EID_UI_BASE = 90000;
    // One above EID_UI_BASE, but written as a literal, so moving the base does not move it.
    static constexpr int EID_UI_LANGUAGE = 90001;
    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* ORIENTATION = "Orientation";
};

} // namespace VexaConstant
