/*
 * Registers the UI framework's component types from one explicit list, which VexaUIBinding::Bind
 * runs before it sets the UI hooks. Each class supplies a static RegisterComponentType that holds
 * its own registration details, so this code needs to know only which classes exist.
 */
#include "framework/ui/VexaUIComponentTypes.h"

#include "engine/anim/AnimComponentTypes.h"
#include "framework/ui/AniButton.h"
#include "framework/ui/AttachEntityUI.h"
#include "framework/ui/Flip.h"
#include "framework/ui/GuideMask.h"
#include "framework/ui/HintEffectEntity.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/PeripheralBtn.h"
#include "framework/ui/ScrollRectGroupSync.h"
#include "framework/ui/SequenceFramePlayer.h"
#include "framework/ui/UIEntity.h"
#include "framework/ui/UIGoldEffectEntity.h"
#include "framework/ui/VexaEventComponents.h"
#include "framework/ui/VexaGraphicRaycastGuide.h"
#include "framework/ui/VexaGraphicRect.h"
#include "framework/ui/VexaInputFieldReactive.h"
#include "framework/ui/VexaSetFlowTexMaterial.h"
#include "framework/ui/VexaShaderHelper.h"
#include "framework/ui/VexaShakeCamera.h"
#include "framework/ui/VexaUGuiGroupHelper.h"
#include "framework/ui/VexaUIDepth.h"
#include "framework/ui/VexaUIGridList.h"
#include "framework/ui/VexaUILocalization.h"
#include "framework/ui/VexaUIOrientation.h"
#include "framework/ui/VexaUIPolygonButton.h"

// Nothing is found automatically: a class left out of this list is not registered by this step,
// and a template naming it would depend on some other registration. A new component therefore
// needs its header included above and its own call here.
void RegisterVexaUIComponentTypes() {
    engine::RegisterAnimComponentTypes();
    AniButton::RegisterComponentType();
    AttachEntityUI::RegisterComponentType();
    Flip::RegisterComponentType();
    GuideMask::RegisterComponentType();
    HintEffectEntity::RegisterComponentType();
    MsgDialog::RegisterComponentType();
    PeripheralBtn::RegisterComponentType();
    ScrollRectGroupSync::RegisterComponentType();
    SequenceFramePlayer::RegisterComponentType();
    UIEntity::RegisterComponentType();
    UIGoldEffectEntity::RegisterComponentType();
    EventButton::RegisterComponentType();
    VexaCustomEventHandler::RegisterComponentType();
    VexaUIAlphaButton::RegisterComponentType();
    VexaGraphicRaycastGuide::RegisterComponentType();
    VexaGraphicRect::RegisterComponentType();
    VexaInputFieldReactive::RegisterComponentType();
    InputFieldDragHandler::RegisterComponentType();
    VexaSetFlowTexMaterial::RegisterComponentType();
    VexaShaderHelper::RegisterComponentType();
    VexaShakeCamera::RegisterComponentType();
    // The two group helpers share one header but register under separate names, so each needs its
    // own call.
    VexaUGuiGroupHelper::RegisterComponentType();
    VexaPlainGroupHelper::RegisterComponentType();
    // Besides its name, this type registers the properties order and isUI, which its Start reads
    // to choose between canvas and renderers.
    VexaUIDepth::RegisterComponentType();
    VexaUIVertical::RegisterComponentType();
    VexaUIHorizontal::RegisterComponentType();
    VexaUILocalization::RegisterComponentType();
    VexaUIOrientation::RegisterComponentType();
    VexaUIPolygonButton::RegisterComponentType();
}
