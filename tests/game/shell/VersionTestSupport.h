/*
 * Lets tests run the version check and the resource update against a local HTTP server whose
 * answers they script path by path. The fixture's constructor builds the world, points both
 * request-sending components at the server and registers the procedures. A test then adjusts the
 * configuration and answers before it first steps the world with WaitFor or Reaches. Requests pass
 * through the rewriting transport to Answer, which counts them and picks the reply, while events
 * and opened addresses are collected for the checks.
 */
#pragma once

#include "engine/appfw/CurlWebRequestTransport.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/NetworkReachability.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/WebRequestComponent.h"
#include "engine/scene/Scene.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedureCheckVersion.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/ProcedureUpdateResource.h"
#include "game/shell/UpdateResourceEventArgs.h"
#include "game/shell/VexaBuiltinDataComponent.h"
#include "game/shell/VexaBuiltinDataComponentGame.h"
#include "tests/framework/ui/FormTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/VersionList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The update server's address as the game is configured with it. Requests for it are carried over plain HTTP to
// the loopback server: the test has no TLS server, and the game's own rule (https only) stays as it ships.
constexpr const char* UpdateHost = "https://update.test";

// Changes only where a request is carried. The game has already judged the https address by then,
// so its address rule is exercised unchanged.
class HttpsToLoopback : public engine::appfw::IWebRequestTransport {
public:
    explicit HttpsToLoopback(std::string loopback) : m_Loopback(std::move(loopback)) {}

    void Send(engine::appfw::WebRequestSend request, Completion done) override {
        const std::string host = UpdateHost;
        if (request.Url.rfind(host, 0) == 0)
            request.Url = m_Loopback + request.Url.substr(host.size());
        m_Curl.Send(std::move(request), std::move(done));
    }
    void Cancel(int serialId) override { m_Curl.Cancel(serialId); }
    void Shutdown() override { m_Curl.Shutdown(); }

private:
    std::string m_Loopback;
    engine::appfw::CurlWebRequestTransport m_Curl;
};

// The version check and the resource update (then the preload, whose loads the tests leave alone) on a bound
// registry with the built-in templates, the game's UI and the loopback update server. Paths the test has not given
// are answered 404.
class VersionWorldTest : public FrameworkWorldTest {
public:
    using Response = engine::testing::LoopbackHttpServer::Response;

    static Response Status(int status) { return Response{status, "no"}; }
    // A version file for resource version 3 whose version list is `list`.
    static std::string VersionFile(const std::string& list,
                                   const std::string& gameUpdateUrl = "https://update.test/res", bool force = false) {
        // Length and hash come from the given list, so the version file vouches for exactly those
        // bytes. Serving a different list beside it produces a mismatch.
        return nlohmann::ordered_json{{"ForceGameUpdate", force},
                                      {"LatestGameVersion", "1.0.1"},
                                      {"InternalResourceVersion", 3},
                                      {"GameUpdateUrl", gameUpdateUrl},
                                      {"VersionListLength", list.size()},
                                      {"VersionListHashCode", engine::appfw::ResourceComponent::HashCode(list)}}
            .dump();
    }
    // A version list of resource version 3 with these resources of the group "Base" (name to the bytes served).
    static std::string VersionListOf(const std::map<std::string, std::string>& resources) {
        // The map gives the resources in name order and ordered_json keeps the order of fields, so
        // equal input gives equal text and therefore an equal hash.
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& [name, bytes] : resources)
            items.push_back(engine::testing::VersionListEntry(name, "Base", bytes));
        return nlohmann::ordered_json{{"InternalResourceVersion", 3}, {"Resources", items}}.dump();
    }

protected:
    static constexpr const char* VersionFilePath = "/version.json";
    // The folder of resource version 3 with the configuration's version name 1.0.0 on this platform.
    static constexpr const char* ResourcePath = "/res/1_0_0_3/Windows64";

    VersionWorldTest()
        : server([this](const engine::testing::LoopbackHttpServer::Request& request) { return Answer(request); }) {
        engine::Scene::Reset();
        StartEntry(engine::appfw::SceneConfigLoader::LoadFirstScene());
        SetUpGameUI();
        builtin = std::make_shared<VexaBuiltinDataComponent>();
        GameEntry::SetBuiltinData(builtin);
        builtinGame = std::make_shared<VexaBuiltinDataComponentGame>();
        builtinGame->LoadTemplates();
        GameEntry::SetBuiltinDataGame(builtinGame);
        // The two components send their requests separately, so each gets a transport of its own;
        // replacing only one would leave the other trying to reach the real host.
        GameEntry::WebRequest()->SetTransport(std::make_shared<HttpsToLoopback>(server.Url("")));
        GameEntry::Resource()->SetUpdateTransport(std::make_shared<HttpsToLoopback>(server.Url("")));
        // Records the address instead of opening it on the machine that runs the tests.
        ProcedureCheckVersion::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        // A default with a version file address; a test may call Configure again before the first
        // step.
        Configure(R"({"CheckVersionUrl": "https://update.test/version.json"})");

        const auto& procedures = GameEntry::Procedure();
        // The registered objects are the fixture's own members, so tests can read the dialog and
        // the retry count of the running procedure.
        procedures->AddProcedure("ProcedureCheckVersion", checkVersion);
        procedures->AddProcedure("ProcedureUpdateResource", updateResource);
        procedures->AddProcedure("ProcedurePreload", std::make_shared<ProcedurePreload>());
        procedures->SetEntranceProcedure("ProcedureCheckVersion");
        GameEntry::Event()->Subscribe(UpdateResourceEventArgs::EventId,
                                      engine::appfw::EventHandler([this](std::any, engine::appfw::GameEventArgs& e) {
                                          // The cast relies on the event id: only
                                          // UpdateResourceEventArgs are raised under it.
                                          steps.push_back(static_cast<UpdateResourceEventArgs&>(e).EventType());
                                      }));
    }
    ~VersionWorldTest() override {
        // The opener holds a pointer to this fixture and is set statically, so it must be removed
        // before the fixture goes.
        ProcedureCheckVersion::SetUrlOpener(nullptr);
        // Undoes an override set by a test, which would otherwise carry over into the next one.
        engine::appfw::Reachability::Reset();
        GameEntry::SetBuiltinData(nullptr);
        GameEntry::SetBuiltinDataGame(nullptr);
        TearDownGameUI();
        // Stopped here rather than by its destructor: the server is declared first and so
        // destroyed last, after the lock and maps its handler uses.
        server.Stop();
    }

    // The build information read at launch.
    void Configure(const std::string& buildInfo) {
        builtin->m_BuildInfoTextAsset = buildInfo;
        builtin->InitBuildInfo();
    }

    // Serves the path with these answers in turn; the last one stays.
    void Serve(const std::string& path, std::vector<Response> answers) {
        std::lock_guard lock(m_Lock);
        m_Answers[path] = std::move(answers);
        // Starts the new answers from the first one. The request count is left alone and goes on
        // across calls.
        m_Served[path] = 0;
    }
    void Serve(const std::string& path, const std::string& body) { Serve(path, {Response{200, body}}); }
    // Requests the server has had for the path.
    int Requests(const std::string& path) {
        std::lock_guard lock(m_Lock);
        // A path that was never requested gives 0.
        return m_Requests[path];
    }

    // Serves the version file and its list.
    void ServeVersion(const std::string& list) {
        Serve(VersionFilePath, VersionFile(list));
        Serve(std::string(ResourcePath) + "/" + engine::appfw::ResourceComponent::VersionListFileName, list);
    }
    std::string ListPath() const {
        return std::string(ResourcePath) + "/" + engine::appfw::ResourceComponent::VersionListFileName;
    }

    static std::string Current() { return GameEntry::Procedure()->CurrentProcedureName(); }
    bool WaitFor(const std::function<bool()>& condition) { return engine::testing::StepUntil(world, condition, 5000); }
    bool Reaches(const std::string& procedure) {
        // Compares with the names given to AddProcedure in the constructor.
        return WaitFor([&procedure] { return Current() == procedure; });
    }
    static std::string DialogMessage(const engine::Ref<VexaConfirmForm>& dialog) {
        // Without a dialog or its text the result is empty, so a comparison fails instead of
        // crashing.
        return dialog && dialog->MessageText ? dialog->MessageText->text() : std::string();
    }
    static std::string DialogConfirm(const engine::Ref<VexaConfirmForm>& dialog) {
        return dialog && dialog->ConfirmText ? dialog->ConfirmText->text() : std::string();
    }
    bool LoggedError(const std::string& text) {
        for (const auto& message : world.Logs().Messages()) {
            // Looks for part of a message and at error level only; the same text logged at another
            // level does not count.
            if (message.Level == engine::LogLevel::Error && message.Text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    engine::testing::LoopbackHttpServer server;
    std::shared_ptr<VexaBuiltinDataComponent> builtin;
    std::shared_ptr<VexaBuiltinDataComponentGame> builtinGame;
    std::shared_ptr<ProcedureCheckVersion> checkVersion = std::make_shared<ProcedureCheckVersion>();
    std::shared_ptr<ProcedureUpdateResource> updateResource = std::make_shared<ProcedureUpdateResource>();
    // The kinds of update events in the order they were raised.
    std::vector<UpdateResourceEventType> steps;
    std::vector<std::string> opened;

private:
    Response Answer(const engine::testing::LoopbackHttpServer::Request& request) {
        std::lock_guard lock(m_Lock);
        // Counted before the lookup, so requests answered 404 are included.
        ++m_Requests[request.Path];
        const auto found = m_Answers.find(request.Path);
        if (found == m_Answers.end() || found->second.empty())
            return Response{404, "not here"};
        int& served = m_Served[request.Path];
        // The index stops at the last answer: with 500, 500, 200 the third request and all later
        // ones get 200. The empty case has returned above, so size() - 1 cannot wrap around.
        const Response answer = found->second[std::min<std::size_t>(served, found->second.size() - 1)];
        ++served;
        return answer;
    }

    // Guards the three maps, which the test body and the server's handler both use.
    std::mutex m_Lock;
    std::map<std::string, std::vector<Response>> m_Answers;
    std::map<std::string, int> m_Served;
    std::map<std::string, int> m_Requests;
};
