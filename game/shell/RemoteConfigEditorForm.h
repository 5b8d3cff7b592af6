#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/IUObjPool.h"
#include "framework/ui/UGuiForm.h"
#include "game/tables/VexaGameTables.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

// The value of one editor row: the parameter's id and the text applying the row writes.
struct RemoteItemData {
    int Id = 0;
    std::string remoteValue;
};

// One row of the remote-config editor: the parameter's name and its raw text in an input field. The row template
// binds the field's end-of-edit event to OnEndEdit.
class RemoteItem : public engine::Behaviour {
public:
    RemoteItem() = default;
    RemoteItem(const RemoteItem& other) = default;

    // Makes it available to templates as "RemoteItem", with the method "OnEndEdit".
    static void RegisterComponentType();

    // Shows the name (the id when the parameter has no table row) and the text; the row's value is the text.
    void SetData(int id, const std::shared_ptr<VexaRemoteConfigInfo>& info, const std::string& remoteStr);
    // The row's value follows the field.
    void OnEndEdit();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::InputField> jsonTxt;
    RemoteItemData data;
};

// The debug editor of the remote parameters (form 889): one row per raw text of RemoteConfigManager::RemoteDatas in
// id order; applying writes the rows back, parses every parameter again and says in the message dialog which texts
// did not parse. It opens only in debug mode.
class RemoteConfigEditorForm : public UGuiForm {
public:
    static constexpr const char* ItemPath = "Temp/RemoteItem";
    static constexpr const char* ItemContentPath = "Scroll View/Viewport/Content";
    static constexpr const char* CloseBtnPath = "Top/CloseBtn";
    static constexpr const char* ChangeConfigBtnPath = "ChangeConfigBtn";
    // Height of one row in the list, gap included.
    static constexpr float RowHeight = 190.0f;
    static constexpr const char* UpdatedText = "已更新云控配置";
    static constexpr const char* FailedText = "未能解析：";

    RemoteConfigEditorForm() = default;
    RemoteConfigEditorForm(const RemoteConfigEditorForm& other) = default;

    static void RegisterComponentType();
    // Opens the editor in debug mode; otherwise logs and refuses. True when the form was asked to open.
    static bool TryOpen();

    void OnInit(std::any userData) override;
    // Rebuilds the list from the current texts; outside debug mode it shows nothing and closes again.
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;

    void CreateAllConfigs();
    engine::Ref<RemoteItem> CreateItem(int index, int id, const std::shared_ptr<VexaRemoteConfigInfo>& info,
                                       const std::string& remoteStr);
    void OnCloseBtnClick();
    void OnChangeConfigClick();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    std::shared_ptr<IUObjPool<RemoteItem>> itemPool;
    engine::Ref<RemoteItem> item;
    engine::Ref<engine::Transform> itemContent;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> changeConfigBtn;
    std::vector<engine::Ref<RemoteItem>> items;
    int configCount = 0;
};
