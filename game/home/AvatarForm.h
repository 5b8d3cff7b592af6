#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/ui/PopupForm.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/VexaScrollList.h"
#include "game/tables/VexaGameTables.h"

#include <any>
#include <memory>
#include <vector>

// One cell of the avatar grid: the picture, the button that picks it and the frame of the picked one.
class AvatarItem : public UICell {
public:
    AvatarItem() = default;
    AvatarItem(const AvatarItem& other) = default;

    // Makes it available to templates as "AvatarItem".
    static void RegisterComponentType();

    int Idx() const override { return index; }
    void SetIdx(int value) override { index = value; }
    // Selected: the frame shows and the button takes no tap; unselected the reverse.
    void SetSelected(bool selected);
    bool IsSelected() const { return selectMask && selectMask->activeSelf(); }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> selectBtn;
    engine::Ref<engine::GameObject> selectMask;
    int index = -1;
    bool haveBind = false;
};

// The profile popup (form 127): the player's name and a grid of avatars. Picking a cell shows it large; confirm
// stores a changed name (a refused one is put back and the popup stays) and a changed avatar, announces each on
// 7004 "RefreshAvatar" (the avatar on 7000 as well) and closes; close changes nothing.
class AvatarForm : public PopupForm {
public:
    static constexpr const char* CloseBtnPath = "Bg/CloseBtn";
    static constexpr const char* ConfirmBtnPath = "Bg/ConfirmBtn";
    static constexpr const char* NamePath = "Bg/PlayerNode/Name";
    static constexpr const char* IconPath = "Bg/PlayerNode/Icon";
    static constexpr const char* ScrollViewPath = "Bg/AvatarScrollView";
    // The cell the grid clones, beside the grid's content.
    static constexpr const char* ItemPath = "Bg/AvatarScrollView/AvatarItem";
    static constexpr int CellsPerLine = 4;

    AvatarForm() = default;
    AvatarForm(const AvatarForm& other) = default;

    // Makes the form and its cell available to templates as "AvatarForm" and "AvatarItem".
    static void RegisterComponentType();

    // Reads the avatar table once and sets up the grid.
    void OnInit(std::any userData) override;
    void OnOpen(std::any userData) override;

    void OnClickConfirmBtn();
    void OnClickCloseBtn();
    void OnClickItem(const engine::Ref<AvatarItem>& item);

    int TempAvatarId() const { return tempAvatarId; }
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::InputField> nameInput;
    engine::Ref<engine::Image> icon;
    engine::Ref<VexaScrollList> avatarScrollView;
    std::vector<std::shared_ptr<VexaAvatarIconInfo>> avatarIconInfos;
    int tempAvatarId = -1;
    engine::Ref<AvatarItem> lastClickItem;

private:
    void OnCellForRow(int index, const engine::Ref<AvatarItem>& item);
    // Shows an avatar's picture in the image; the first avatar stands in for an id without a row.
    static void ShowAvatar(const engine::Ref<engine::Image>& image, int avatarId);
};
