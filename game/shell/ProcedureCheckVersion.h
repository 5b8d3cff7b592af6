#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/NetworkReachability.h"
#include "engine/base/Application.h"
#include "engine/scene/Ref.h"
#include "framework/core/BuildInfo.h"
#include "framework/core/VexaVersionInfo.h"
#include "game/shell/ProcedureBase.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class VexaConfirmForm;

// Decides where the resources come from. Without a version-file address in the build information (package mode,
// the shipped game) it readies the packaged resources and goes on to Preload. Otherwise it checks the network,
// fetches the version file from the configured address and either sends the player to an app update (forced) or
// brings the resource version list up to date and goes on to UpdateResource.
//
// Addresses: the version file is fetched only over HTTPS, and the resource folder it names (GameUpdateUrl) must be
// HTTPS on the same host and port as the version-file address; anything else is refused with a logged error and
// the retry dialog. Failed requests and unreadable answers are retried MaxRetryTime times, then the dialog asks.
class ProcedureCheckVersion : public ProcedureBase {
public:
    static constexpr int MaxRetryTime = 3;
    // The build's internal game version, stored under "ResourceVersion".
    static constexpr int BuiltinInternalGameVersion = 1;
    static constexpr const char* ResourceVersionSetting = "ResourceVersion";
    static constexpr const char* NoNetworkMessage = "联网失败，请检查网络连接";
    static constexpr const char* VersionFileFailedMessage = "网络错误，获取资源配置失败";
    static constexpr const char* VersionListFailedMessage = "网络错误，获取资源列表失败";

    using UrlOpener = std::function<void(const std::string& url)>;

    ~ProcedureCheckVersion() override;

    bool UseNativeDialog() const override { return true; }
    void OnInit(engine::appfw::Fsm& fsm) override;
    void OnEnter(engine::appfw::Fsm& fsm) override;
    void OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) override;

    // "{0}_{1}_{2}_{3}" from a version name of exactly three pieces and the resource version; "" otherwise.
    static std::string GetResourceVersionName(const std::string& versionName, int internalResourceVersion);
    // From the configuration's version name and the version file's resource version.
    std::string GetResourceVersionName() const;
    // "MacOS", "Android", "IOS", or "Windows64" on every other platform.
    static std::string GetPlatformPath(engine::PlatformId platform = engine::Application::Platform());
    // The version-file address for the platform: its own address when its app address is set, else the general one.
    static std::string GetCheckVersionUrl(const BuildInfo& info,
                                          engine::PlatformId platform = engine::Application::Platform());
    // The app download address: Android's or iOS's own when set, else the standalone one.
    static std::string GetAppUrl(const BuildInfo& info, engine::PlatformId platform = engine::Application::Platform());
    // The record the requests use: BuiltinInternalGameVersion and the version-file and Windows app addresses of the
    // build information read at launch; every other field empty.
    static BuildInfo BuiltinBuildInfo();
    // No version-file address is configured for this platform.
    static bool IsPackageMode();
    // The version file's record: a JSON object read by property names; nothing for any other text.
    static std::optional<VexaVersionInfo> ParseVersionInfo(std::string_view text);
    // Parts joined with '/' (empty parts skipped), every '\' turned into '/'.
    static std::string CombineUrl(const std::string& base, const std::string& version, const std::string& platform);
    // Why the address may not serve the version file: empty when it is an HTTPS address.
    static std::string RefuseVersionFileUrl(const std::string& url);
    // Why the address may not serve resources: empty when it is HTTPS on the host and port of versionFileUrl.
    static std::string RefuseUpdateUrl(const std::string& url, const std::string& versionFileUrl);

    // A copy of the built-in confirm dialog with these texts; null without the template.
    static engine::Ref<VexaConfirmForm> ShowConfirm(const std::string& message, const std::string& confirm,
                                                    const std::string& cancel, bool isSingle,
                                                    std::function<void(bool isConfirm)> onClick);

    // What opens the app address; the system's opener unless replaced (tests). Null restores it.
    static void SetUrlOpener(UrlOpener opener);

    // The dialog waiting for the player; null when none is shown.
    const engine::Ref<VexaConfirmForm>& Dialog() const { return m_Dialog; }
    // The app update was opened: the procedure waits for the player to install it.
    bool IsWaitingForAppUpdate() const { return m_WaitingForAppUpdate; }

    std::optional<VexaVersionInfo> m_VexaVersionInfo;
    BuildInfo m_BuildInfo;
    // The resource version name of the last check.
    inline static std::string mCurResVersion;
    int RetryTime = 0;
    engine::appfw::NetworkReachability localNetwork = engine::appfw::NetworkReachability::NotReachable;

private:
    void Subscribe(bool subscribe);
    void CheckNetwork();
    void RequestVersionUrl();
    void RequestVersion();
    void UpdateVersion();
    void GotoUpdateApp();
    void OnWebRequestSuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnWebRequestFailure(std::any sender, engine::appfw::GameEventArgs& e);
    void OnUpdateVersionListSuccess(const std::string& downloadUri);
    void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);
    void RetryVersionFile(const char* confirm, bool resetRetryTime);
    bool IsMine(const std::any& userData) const;
    void Fire(int step);
    // A single-button dialog whose confirm runs the action while this procedure is current.
    void ShowRetry(const std::string& message, const std::string& confirm, void (ProcedureCheckVersion::*action)());
    void CloseDialog();

    engine::appfw::Fsm* m_procedureOwner = nullptr;
    std::function<void(bool success, const std::string& errorMessage)> m_UpdateVersionListCallbacks;
    engine::Ref<VexaConfirmForm> m_Dialog;
    bool m_Subscribed = false;
    bool m_WaitingForAppUpdate = false;
    // Answers reach the procedure only while this lives and the procedure is current.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    inline static UrlOpener s_UrlOpener;
};
