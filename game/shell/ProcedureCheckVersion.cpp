/*
 * Runs the startup check as a chain of callbacks: entering subscribes to the web events and checks
 * the network, a web event brings the version file, and its record drives the check of the version
 * list. A failed fetch counts up RetryTime and is repeated, then a dialog takes over whose button
 * repeats the step. m_procedureOwner is set only between entering and leaving, and together with
 * the m_Alive token it makes late answers fall away. OnInit has to run before OnEnter, because it
 * builds the callback that UpdateVersion hands out.
 */
#include "game/shell/ProcedureCheckVersion.h"

#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/WebRequestComponent.h"
#include "engine/appfw/WebRequestEventArgs.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/ProcedureUpdateResource.h"
#include "game/shell/UpdateResourceEventArgs.h"
#include "game/shell/VexaBuiltinDataComponent.h"
#include "game/shell/VexaBuiltinDataComponentGame.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on so that xdg-open inherits the
// session's environment, such as the display to open on.
extern char** environ;

namespace {

using engine::appfw::EventHandler;
using engine::appfw::WebRequestFailureEventArgs;
using engine::appfw::WebRequestSuccessEventArgs;

// Hands the address to the desktop's opener without a shell; only web addresses are passed on.
void OpenWithSystem(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        VexaDebug::Error("The app address '" + url + "' is not a web address; it is not opened.");
        return;
    }
    // argv wants writable char pointers, so both texts are copied into local strings that live
    // until the spawn call is over.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH and returns the error number itself instead of setting errno.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        VexaDebug::LogWarning0("The app address can not be opened: xdg-open did not start.");
        return;
    }
    // A child that nobody waits for stays behind as a zombie. The thread waits for it without
    // blocking the game, and it holds only a copy of the process id, so it may outlive this call.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

// What two addresses are compared by. Host is in lower case, and Port keeps the HTTPS default 443
// when the address names none.
struct Origin {
    std::string Host;
    int Port = 443;
};

// The host and port of an https address; nothing (and why) for any other address.
std::optional<Origin> HttpsOrigin(const std::string& url, std::string& why) {
    constexpr std::string_view Scheme = "https://";
    const bool https = url.size() > Scheme.size() &&
                       std::equal(Scheme.begin(), Scheme.end(), url.begin(),
                                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (!https) {
        why = "it is not an https address";
        return std::nullopt;
    }
    // The whole address is scanned, not just the host. Some URL parsers read a backslash as a
    // slash and would end the host at another place than the search below.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '\\') {
            why = "it holds a space, a control character or a backslash";
            return std::nullopt;
        }
    }
    const std::size_t end = url.find_first_of("/?#", Scheme.size());
    std::string host = url.substr(Scheme.size(), end == std::string::npos ? std::string::npos : end - Scheme.size());
    if (host.find('@') != std::string::npos) {
        why = "it names a user";
        return std::nullopt;
    }
    std::string port;
    // An IPv6 host has colons of its own inside brackets, so only a colon after the ']' starts a
    // port: "[::1]" has none, "[::1]:8443" has 8443.
    const std::size_t bracket = host.rfind(']');
    const std::size_t colon = host.rfind(':');
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        port = host.substr(colon + 1);
        host.resize(colon);
        // The length and digit tests must stay ahead of std::stoi: with one to five digits it can
        // neither throw nor overflow.
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(port) > 65535) {
            why = "its port is not a port number";
            return std::nullopt;
        }
    }
    if (host.empty()) {
        why = "it names no host";
        return std::nullopt;
    }
    Origin origin;
    for (const char c : host)
        origin.Host.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (!port.empty())
        origin.Port = std::stoi(port);
    return origin;
}

// The whole build information read at launch; empty when there is none or it does not read.
BuildInfo LaunchBuildInfo() {
    const auto& builtin = GameEntry::BuiltinData();
    if (!builtin || !builtin->BuildInfo())
        return {};
    // The mapper throws when a value does not fit its field; the game then starts as if it had no
    // build information.
    try {
        return engine::json::MapperFromJsonValue<BuildInfo>(*builtin->BuildInfo());
    } catch (const std::exception& error) {
        VexaDebug::LogWarning0(std::string("The build information can not be read: ") + error.what());
        return {};
    }
}

// Without a configuration the name is empty, GetResourceVersionName then gives "" and CombineUrl
// leaves that part out.
std::string ConfigVersionName() {
    const auto& config = GameEntry::VexaConfig();
    return config ? config->VersionName : std::string();
}

} // namespace

// The event handlers hold a plain pointer to this object, so they must be gone before it is. After
// a normal OnLeave this call does nothing.
ProcedureCheckVersion::~ProcedureCheckVersion() {
    Subscribe(false);
}

void ProcedureCheckVersion::OnInit(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnInit(fsm);
    const std::weak_ptr<bool> alive = m_Alive;
    // Built once and handed over for each download of the list. The token is tested before
    // m_procedureOwner, because a member may not be read once the object is gone.
    m_UpdateVersionListCallbacks = [this, alive](bool success, const std::string& errorMessage) {
        if (!alive.lock() || !m_procedureOwner)
            return;
        const auto& resources = GameEntry::Resource();
        // The address serves only the log lines of the two handlers.
        const std::string uri = (resources ? resources->UpdatePrefixUri() : std::string()) + "/" +
                                engine::appfw::ResourceComponent::VersionListFileName;
        if (success)
            OnUpdateVersionListSuccess(uri);
        else
            OnUpdateVersionListFailure(uri, errorMessage);
    };
}

void ProcedureCheckVersion::OnEnter(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Must be set before CheckNetwork, which can change the state at once when there is no
    // resource component.
    m_procedureOwner = &fsm;
    m_VexaVersionInfo.reset();
    m_WaitingForAppUpdate = false;
    Subscribe(true);
    CheckNetwork();
}

void ProcedureCheckVersion::OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) {
    Subscribe(false);
    CloseDialog();
    // From here on web answers, list answers and dialog clicks that arrive late are dropped by
    // their test of this pointer.
    m_procedureOwner = nullptr;
    ProcedureBase::OnLeave(fsm, isShutdown);
}

void ProcedureCheckVersion::Subscribe(bool subscribe) {
    const auto& events = GameEntry::Event();
    // m_Subscribed keeps the calls paired: a second Subscribe(true) adds no second handler, and a
    // second Subscribe(false) removes nothing twice. Without an event component the flag stays as
    // it is.
    if (!events || subscribe == m_Subscribed)
        return;
    m_Subscribed = subscribe;
    SubscribeHandlers(
        *events, subscribe,
        {{WebRequestSuccessEventArgs::EventId, EventHandler(this, &ProcedureCheckVersion::OnWebRequestSuccess)},
         {WebRequestFailureEventArgs::EventId, EventHandler(this, &ProcedureCheckVersion::OnWebRequestFailure)}});
}

void ProcedureCheckVersion::CheckNetwork() {
    // Package mode is settled before the network is looked at, so a packaged game starts offline
    // too.
    if (IsPackageMode()) {
        const std::weak_ptr<bool> alive = m_Alive;
        // InitResources may call this later, hence the test of token and owner. Without a resource
        // component it is called directly and Preload follows at once.
        auto ready = [this, alive] {
            if (alive.lock() && m_procedureOwner)
                ChangeState<ProcedurePreload>(*m_procedureOwner);
        };
        if (const auto& resources = GameEntry::Resource())
            resources->InitResources(ready);
        else
            ready();
        return;
    }
    localNetwork = engine::appfw::Reachability::InternetReachability();
    if (localNetwork == engine::appfw::NetworkReachability::NotReachable) {
        ShowRetry(NoNetworkMessage, "重试", &ProcedureCheckVersion::CheckNetwork);
        return;
    }
    RequestVersionUrl();
}

// Prepares one round of requests. Retries go to RequestVersion instead, so they keep this
// m_BuildInfo and do not set RetryTime back here.
void ProcedureCheckVersion::RequestVersionUrl() {
    Fire(static_cast<int>(UpdateResourceEventType::UpdateBuildInfo));
    m_BuildInfo = BuiltinBuildInfo();
    RetryTime = 0;
    if (const auto& setting = GameEntry::Setting())
        setting->SetInt(ResourceVersionSetting, m_BuildInfo.InternalGameVersion());
    RequestVersion();
}

void ProcedureCheckVersion::RequestVersion() {
    const std::string url = GetCheckVersionUrl(m_BuildInfo);
    Fire(static_cast<int>(UpdateResourceEventType::UpdateResourceFile));
    // A refused address is not counted in RetryTime; the dialog comes up at once, as repeating the
    // same address would give the same answer.
    if (const std::string why = RefuseVersionFileUrl(url); !why.empty()) {
        VexaDebug::Error("The version file address '" + url + "' is refused: " + why + ".");
        ShowRetry(VersionFileFailedMessage, "重试", &ProcedureCheckVersion::RequestVersion);
        return;
    }
    const auto& web = GameEntry::WebRequest();
    if (!web) {
        VexaDebug::Error("There is no web-request component to fetch the version file.");
        return;
    }
    // The pointer travels as user data and comes back with the answer. IsMine needs exactly this
    // type, ProcedureCheckVersion*, inside the std::any.
    web->AddWebRequest(url, 1, std::any(this));
}

// The events also report requests of other callers. The pointer form of any_cast gives null for
// user data of another type instead of throwing, and the last test drops answers that come after
// OnLeave.
bool ProcedureCheckVersion::IsMine(const std::any& userData) const {
    const auto* procedure = std::any_cast<ProcedureCheckVersion*>(&userData);
    return procedure && *procedure == this && m_procedureOwner;
}

std::optional<VexaVersionInfo> ProcedureCheckVersion::ParseVersionInfo(std::string_view text) {
    // With false as the last argument the parser does not throw but returns a discarded value.
    // Text such as "[]" or "3" is valid JSON, yet no object, and is rejected too.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    try {
        return engine::json::MapperFromJsonValue<VexaVersionInfo>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ProcedureCheckVersion::OnWebRequestSuccess(std::any, engine::appfw::GameEventArgs& e) {
    // The cast holds because Subscribe ties this handler to the event id of this very type.
    const auto& args = static_cast<WebRequestSuccessEventArgs&>(e);
    if (!IsMine(args.UserData()))
        return;
    const auto& bytes = args.GetWebResponseBytes();
    // The view points into the bytes of the event and copies nothing, so the parsing has to finish
    // within this handler.
    m_VexaVersionInfo = ParseVersionInfo(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!m_VexaVersionInfo) {
        VexaDebug::Error("Parse VexaVersionInfo failure.");
        RetryVersionFile("重试", true);
        return;
    }
    RetryTime = 0;
    VexaDebug::Log("Latest game version is '" + m_VexaVersionInfo->LatestGameVersion() + "', local game version is '" +
                   ConfigVersionName() + "', local ruk version is '" + engine::Application::Version() + "'.");
    // A forced update ends the chain here: no state change and no check of the version list
    // follow.
    if (m_VexaVersionInfo->ForceGameUpdate()) {
        GotoUpdateApp();
        return;
    }
    const std::string& updateUrl = m_VexaVersionInfo->GameUpdateUrl();
    if (const std::string why = RefuseUpdateUrl(updateUrl, GetCheckVersionUrl(m_BuildInfo)); !why.empty()) {
        VexaDebug::Error("The resource address '" + updateUrl + "' is refused: " + why + ".");
        ShowRetry(VersionFileFailedMessage, "重试", &ProcedureCheckVersion::RequestVersion);
        return;
    }
    mCurResVersion = GetResourceVersionName();
    if (const auto& resources = GameEntry::Resource())
        resources->SetUpdatePrefixUri(CombineUrl(updateUrl, mCurResVersion, GetPlatformPath()));
    UpdateVersion();
}

void ProcedureCheckVersion::OnWebRequestFailure(std::any, engine::appfw::GameEventArgs& e) {
    const auto& args = static_cast<WebRequestFailureEventArgs&>(e);
    if (!IsMine(args.UserData()))
        return;
    VexaDebug::LogWarning0("Check version failure, error message '" + args.ErrorMessage() + "'.");
    RetryVersionFile("重试!!", false);
}

// Counts from 0 to MaxRetryTime, so a first request is followed by three silent repeats before the
// dialog. With resetRetryTime a click starts another such round; without it RetryTime stays at 3,
// and a click sends one request before the dialog returns.
void ProcedureCheckVersion::RetryVersionFile(const char* confirm, bool resetRetryTime) {
    if (RetryTime < MaxRetryTime) {
        ++RetryTime;
        RequestVersion();
        return;
    }
    if (resetRetryTime)
        RetryTime = 0;
    ShowRetry(VersionFileFailedMessage, confirm, &ProcedureCheckVersion::RequestVersion);
}

// Needs m_procedureOwner to be set, which the web handler, the list callback and the dialog each
// test before they come here. It is also the retry step, so the local list is checked again before
// each download.
void ProcedureCheckVersion::UpdateVersion() {
    Fire(static_cast<int>(UpdateResourceEventType::CheckResourceFile));
    const auto& resources = GameEntry::Resource();
    if (!resources || !m_VexaVersionInfo) {
        VexaDebug::Error("There is no resource component or version file to check the version list with.");
        return;
    }
    const VexaVersionInfo& info = *m_VexaVersionInfo;
    // Updated means the local list already has this resource version, so nothing is downloaded.
    // Otherwise the length and hash from the version file go along with the download, and the
    // callback from OnInit goes on.
    if (resources->CheckVersionList(info.InternalResourceVersion(), info.VersionListLength(),
                                    info.VersionListHashCode()) ==
        engine::appfw::ResourceComponent::CheckVersionListResult::Updated) {
        RetryTime = 0;
        ChangeState<ProcedureUpdateResource>(*m_procedureOwner);
        return;
    }
    resources->UpdateVersionList(info.VersionListLength(), info.VersionListHashCode(), m_UpdateVersionListCallbacks);
}

void ProcedureCheckVersion::OnUpdateVersionListSuccess(const std::string& downloadUri) {
    VexaDebug::Log("Update latest version list from '" + downloadUri + "' success.");
    RetryTime = 0;
    ChangeState<ProcedureUpdateResource>(*m_procedureOwner);
}

void ProcedureCheckVersion::OnUpdateVersionListFailure(const std::string& downloadUri,
                                                       const std::string& errorMessage) {
    VexaDebug::LogWarning0("Update latest version list from '" + downloadUri + "' failure, error message '" +
                           errorMessage + "'.");
    if (RetryTime < MaxRetryTime) {
        ++RetryTime;
        UpdateVersion();
        return;
    }
    // RetryTime is shared with the version file, which leaves it at 0 on success. It is cleared
    // before the dialog, so a click gets three silent repeats again.
    RetryTime = 0;
    ShowRetry(VersionListFailedMessage, "重试!", &ProcedureCheckVersion::UpdateVersion);
}

void ProcedureCheckVersion::GotoUpdateApp() {
    // BuiltinBuildInfo leaves the app addresses that GetAppUrl reads empty, so the address comes
    // from the full record read at launch.
    std::string url = GetAppUrl(m_BuildInfo);
    if (url.empty())
        url = GetAppUrl(LaunchBuildInfo());
    m_WaitingForAppUpdate = true;
    if (!url.empty())
        (s_UrlOpener ? s_UrlOpener : OpenWithSystem)(url);
    VexaDebug::Error("DownloadApp:" + url);
    if (const auto& platform = GameEntry::Platform())
        platform->DownloadApp(url);
}

// The step comes as an int and becomes the enum only here, so the header does not need the event's
// types.
void ProcedureCheckVersion::Fire(int step) {
    if (const auto& events = GameEntry::Event())
        events->Fire(this, UpdateResourceEventArgs::Create(static_cast<UpdateResourceEventType>(step)));
}

engine::Ref<VexaConfirmForm> ProcedureCheckVersion::ShowConfirm(const std::string& message, const std::string& confirm,
                                                                const std::string& cancel, bool isSingle,
                                                                std::function<void(bool isConfirm)> onClick) {
    const auto& builtin = GameEntry::BuiltinDataGame();
    const engine::Ref<VexaConfirmForm> dialog = builtin ? builtin->CreateConfirmForm() : nullptr;
    // Callers must be ready for null: onClick is then never called.
    if (!dialog) {
        VexaDebug::Error("The confirm dialog can not be shown: " + message);
        return nullptr;
    }
    dialog->SetText(message, confirm, cancel);
    dialog->InitForm(isSingle, std::move(onClick));
    return dialog;
}

void ProcedureCheckVersion::ShowRetry(const std::string& message, const std::string& confirm,
                                      void (ProcedureCheckVersion::*action)()) {
    // At most one dialog is kept, so an older one goes first.
    CloseDialog();
    const std::weak_ptr<bool> alive = m_Alive;
    m_Dialog = ShowConfirm(message, confirm, VexaMainUIManger::CancelLabel, true, [this, alive, action](bool) {
        if (!alive.lock() || !m_procedureOwner)
            return;
        // Cleared before the action, which may call ShowRetry again: CloseDialog would otherwise
        // destroy the form whose click is still running.
        m_Dialog = nullptr;
        (this->*action)();
    });
}

void ProcedureCheckVersion::CloseDialog() {
    DestroyForm(m_Dialog);
}

std::string ProcedureCheckVersion::GetResourceVersionName(const std::string& versionName, int internalResourceVersion) {
    // Starts with one empty piece, so back() is valid from the first character on. "1.2.3" with 45
    // gives "1_2_3_45" and "1.2" gives "", while "1..3" counts as three pieces and gives
    // "1__3_45".
    std::vector<std::string> parts{{}};
    for (const char c : versionName) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    if (parts.size() != 3)
        return {};
    return parts[0] + "_" + parts[1] + "_" + parts[2] + "_" + std::to_string(internalResourceVersion);
}

std::string ProcedureCheckVersion::GetResourceVersionName() const {
    return GetResourceVersionName(ConfigVersionName(),
                                  m_VexaVersionInfo ? m_VexaVersionInfo->InternalResourceVersion() : 0);
}

// The result is the last folder of the update prefix, so it has to match the folder name on the
// server.
std::string ProcedureCheckVersion::GetPlatformPath(engine::PlatformId platform) {
    switch (platform) {
    case engine::PlatformId::MacOS:
        return "MacOS";
    case engine::PlatformId::Android:
        return "Android";
    case engine::PlatformId::IPhone:
        return "IOS";
    default:
        return "Windows64";
    }
}

// The app address alone decides. If it is set and the platform's own version-file address is
// empty, the empty text is returned without falling back to the general address.
std::string ProcedureCheckVersion::GetCheckVersionUrl(const BuildInfo& info, engine::PlatformId platform) {
    if (platform == engine::PlatformId::Android && !info.AndroidAppUrl().empty())
        return info.CheckVersionAndroidUrl();
    if (platform == engine::PlatformId::IPhone && !info.IosAppUrl().empty())
        return info.CheckVersionIosUrl();
    if (platform == engine::PlatformId::MacOS && !info.MacOSAppUrl().empty())
        return info.CheckVersionMacOSUrl();
    if (platform == engine::PlatformId::Windows && !info.WindowsAppUrl().empty())
        return info.CheckVersionWindowsUrl();
    return info.CheckVersionUrl();
}

std::string ProcedureCheckVersion::GetAppUrl(const BuildInfo& info, engine::PlatformId platform) {
    if (platform == engine::PlatformId::Android && !info.AndroidAppUrl().empty())
        return info.AndroidAppUrl();
    if (platform == engine::PlatformId::IPhone && !info.IosAppUrl().empty())
        return info.IosAppUrl();
    return info.StandaloneAppUrl();
}

// Copies field by field into a fresh record, so an internal game version in the build information
// does not get through.
BuildInfo ProcedureCheckVersion::BuiltinBuildInfo() {
    const BuildInfo configured = LaunchBuildInfo();
    BuildInfo info;
    info.SetInternalGameVersion(BuiltinInternalGameVersion);
    info.SetCheckVersionUrl(configured.CheckVersionUrl());
    info.SetCheckVersionWindowsUrl(configured.CheckVersionWindowsUrl());
    info.SetCheckVersionIosUrl(configured.CheckVersionIosUrl());
    info.SetCheckVersionAndroidUrl(configured.CheckVersionAndroidUrl());
    info.SetWindowsAppUrl(configured.WindowsAppUrl());
    return info;
}

// Reads the build information anew on each call. Information that is absent or unreadable leaves
// the address empty and so means package mode.
bool ProcedureCheckVersion::IsPackageMode() {
    return GetCheckVersionUrl(BuiltinBuildInfo()).empty();
}

std::string ProcedureCheckVersion::CombineUrl(const std::string& base, const std::string& version,
                                              const std::string& platform) {
    std::string joined;
    for (const std::string* part : {&base, &version, &platform}) {
        if (part->empty())
            continue;
        // A trailing '\' counts as a separator because the last pass turns it into '/': "res\" and
        // "1_2_3_45" give "res/1_2_3_45", not a double slash.
        if (!joined.empty() && joined.back() != '/' && joined.back() != '\\')
            joined.push_back('/');
        joined += *part;
    }
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

std::string ProcedureCheckVersion::RefuseVersionFileUrl(const std::string& url) {
    std::string why;
    // The condition is evaluated first, so why is already filled when it is returned.
    return HttpsOrigin(url, why) ? std::string() : why;
}

std::string ProcedureCheckVersion::RefuseUpdateUrl(const std::string& url, const std::string& versionFileUrl) {
    std::string why;
    const auto origin = HttpsOrigin(url, why);
    if (!origin)
        return why;
    const auto configured = HttpsOrigin(versionFileUrl, why);
    if (!configured)
        return "the version file address is refused: " + why;
    if (origin->Host != configured->Host || origin->Port != configured->Port)
        return "it is not on the host of the version file address";
    return {};
}

void ProcedureCheckVersion::SetUrlOpener(UrlOpener opener) {
    s_UrlOpener = std::move(opener);
}
