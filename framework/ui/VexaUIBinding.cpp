/*
 * Connects the core to the UI module by registering the component types and then handing over
 * callbacks.
 */
#include "framework/ui/VexaUIBinding.h"

#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/VexaUIComponentTypes.h"

#include <string>

namespace {

void OpenMessageDialog(const std::string& message) {
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog, message);
}

} // namespace

void VexaUIBinding::Bind() {
    RegisterVexaUIComponentTypes();
    // The hooks are filled by position: cache clean-up, atlas request, message dialog. Reordering
    // them here means reordering the receiving struct as well.
    VexaGameEntryBase::SetUIHooks({&UIUtils::CleanCache,
                                   engine::SpriteAtlasManager::RequestList::DelegateType(&UIUtils::ReplaceAtlas2),
                                   &OpenMessageDialog});
}
