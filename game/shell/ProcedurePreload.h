#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "game/shell/ProcedureBase.h"

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The forms and atlases loaded before the first screen.
struct VexaZemPreloadingData {
    // UI module names; the form loaded for each is the name followed by "Form".
    static constexpr std::array<std::string_view, 4> PreloadingUIForms{"ReceiveAward", "Home", "GamePlay", "Result"};
    static constexpr std::array<std::string_view, 0> PreloadingEntitys{};
    static constexpr std::array<std::string_view, 4> PreloadingAtlas{"Common", "Home", "GamePlay", "Result"};
};

// Requests every table of the catalogue, the preloaded atlases and forms and the current language's dictionary in
// one frame, then waits until each has answered. When all of them loaded, it applies the stored remote
// configuration and goes on to the main procedure in that same update. A table or the dictionary that fails is
// logged with its name; once every load has answered, the loading layer shows which failed, with retry (loads
// them again) and quit. A form or atlas that fails is logged and counts as done.
class ProcedurePreload : public ProcedureBase {
public:
    ~ProcedurePreload() override;

    bool UseNativeDialog() const override { return true; }
    void OnEnter(engine::appfw::Fsm& fsm) override;
    void OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) override;

    // The load keys with their done flags: table asset names, "Atlas.{name}", form names, the dictionary's asset
    // name.
    const std::map<std::string, bool>& LoadedFlag() const { return m_LoadedFlag; }
    // The tables and the dictionary that failed, by table name or dictionary asset name, with the error.
    const std::map<std::string, std::string>& FailedLoads() const { return m_Failed; }
    // Every load answered and some failed: the start waits for Retry.
    bool IsWaitingForRetry() const;
    // Requests the failed tables and dictionary again and hides the error.
    void Retry();

private:
    void Subscribe(bool subscribe);
    void PreloadResources();
    void LoadDataTable(const std::string& dataTableName);
    void LoadAtlas(const std::string& atlasName);
    void LoadUIform(const std::string& moduleName, const std::string& formName);
    void LoadDictionary();
    void Fail(const std::string& key, const std::string& message);
    // Logs the failed load of the asset, then marks it failed.
    void Fail(const char* kind, const std::string& asset, const std::string& message);
    void ShowFailure();

    void OnLoadDataTableSuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnLoadDataTableFailure(std::any sender, engine::appfw::GameEventArgs& e);
    void OnLoadDictionarySuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnLoadDictionaryFailure(std::any sender, engine::appfw::GameEventArgs& e);
    bool IsMine(const std::any& userData) const;

    std::map<std::string, bool> m_LoadedFlag;
    // Table asset name to table name, for the failure text and a retry.
    std::map<std::string, std::string> m_TableNames;
    std::map<std::string, std::string> m_Failed;
    std::string m_DictionaryAsset;
    bool m_FailureShown = false;
    bool m_Subscribed = false;
    // Asset answers reach the procedure only while this lives.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
