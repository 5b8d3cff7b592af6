/*
 * Supplies overlay views for simulated ads from the scene. A load request is answered with a
 * configured object when there is one; otherwise a template is loaded, instantiated under the form
 * root and handed over hidden. Both outcomes are wrapped in the same view type, which finds its
 * label and close button by child path. Only an instance made from a template belongs to its view,
 * which destroys it and gives the template asset back at the end of its own life.
 */
#include "framework/platform/VexaSceneAdOverlay.h"

#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/Template.h"
#include "engine/appfw/UIComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"

#include <utility>

namespace {

// Gives an empty reference when the view or the child at the path is missing, so callers test the
// result instead of the path.
template <class T> engine::Ref<T> ComponentAt(const engine::Ref<engine::GameObject>& view, const char* path) {
    if (!view)
        return {};
    const engine::Ref<engine::Transform> child = view->transform()->Find(path);
    return child ? child->gameObject()->GetComponent<T>() : engine::Ref<T>();
}

// Places a new instance under the form root so that it covers it, hidden.
void Place(const engine::Ref<engine::GameObject>& instance) {
    const engine::Ref<engine::Transform> transform = instance->transform();
    const engine::Vector3 scale = transform->localScale();
    // Only x and y are reset; z keeps the scale the template came with.
    transform->SetLocalScale({1.0f, 1.0f, scale.z});
    transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (const engine::Ref<engine::RectTransform> rect = instance->GetComponent<engine::RectTransform>()) {
        // Anchors at the parent's corners with zero offsets make the rect follow the parent's
        // size: under a 1080 by 1920 root it becomes 1080 by 1920.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    instance->SetActive(false);
}

// Calls done exactly once on each path. Both failures unload the asset first; on success that duty
// passes to the new view's destructor.
void AnswerLoaded(const std::string& templatePath, const engine::appfw::Asset& asset,
                  const std::weak_ptr<engine::appfw::ResourceComponent>& resource,
                  const VexaAdOverlayProvider::Done& done) {
    auto giveBack = [&] {
        if (const auto manager = resource.lock())
            manager->UnloadAsset(asset);
    };
    const std::shared_ptr<engine::appfw::Template> viewTemplate = asset.As<engine::appfw::Template>();
    if (!viewTemplate) {
        giveBack();
        done(nullptr, "'" + templatePath + "' is not a template");
        return;
    }
    // The form root is looked up when the load completes, not when it was requested.
    const engine::Ref<engine::GameObject> instance = viewTemplate->Instantiate(VexaSceneAdOverlayProvider::FormRoot());
    if (!instance) {
        giveBack();
        done(nullptr, "the template '" + templatePath + "' can not be instantiated");
        return;
    }
    Place(instance);
    done(std::make_shared<VexaSceneAdOverlayView>(instance, asset, resource), "");
}

} // namespace

VexaSceneAdOverlayView::VexaSceneAdOverlayView(engine::Ref<engine::GameObject> view) : mView(std::move(view)) {}

VexaSceneAdOverlayView::VexaSceneAdOverlayView(engine::Ref<engine::GameObject> instance,
                                               engine::appfw::Asset viewTemplate,
                                               std::weak_ptr<engine::appfw::ResourceComponent> resource)
    : mView(std::move(instance)), mTemplate(std::move(viewTemplate)), mResource(std::move(resource)), mOwnsView(true) {}

VexaSceneAdOverlayView::~VexaSceneAdOverlayView() {
    // Comes before the ownership check because a configured object outlives this view, and its
    // button would otherwise keep a listener belonging to a destroyed view.
    SetCloseListener({});
    if (!mOwnsView)
        return;
    // The instance is destroyed before its template asset is given back.
    if (mView)
        engine::Object::Destroy(mView);
    if (const auto resource = mResource.lock())
        resource->UnloadAsset(mTemplate);
}

void VexaSceneAdOverlayView::SetActive(bool active) {
    if (engine::GameObject* view = mView.Get())
        view->SetActive(active);
}

bool VexaSceneAdOverlayView::IsActive() const {
    const engine::GameObject* view = mView.Get();
    return view && view->activeSelf();
}

engine::Ref<engine::Text> VexaSceneAdOverlayView::Label() const {
    return ComponentAt<engine::Text>(mView, LabelPath);
}

engine::Ref<engine::Button> VexaSceneAdOverlayView::CloseButton() const {
    return ComponentAt<engine::Button>(mView, CloseButtonPath);
}

bool VexaSceneAdOverlayView::SetText(const std::string& text) {
    const engine::Ref<engine::Text> label = Label();
    if (!label)
        return false;
    label->SetText(text);
    return true;
}

// Keeps at most one listener of this view on the button. The result says whether a button was
// found, not whether a listener is now set: an empty function on a view with a button removes the
// old listener and still returns true.
bool VexaSceneAdOverlayView::SetCloseListener(std::function<void()> onClick) {
    const engine::Ref<engine::Button> button = CloseButton();
    if (!button) {
        mCloseListener = {};
        return false;
    }
    // A click runs a snapshot of the listeners, so the one running may replace itself here.
    if (mCloseListener)
        button->onClick().RemoveListener(mCloseListener);
    mCloseListener = {};
    if (onClick) {
        // The delegate is stored because RemoveListener needs it on the next call.
        mCloseListener = engine::Delegate<void()>(std::move(onClick), static_cast<const void*>(this));
        button->onClick().AddListener(mCloseListener);
    }
    return true;
}

engine::Ref<engine::Transform> VexaSceneAdOverlayProvider::FormRoot() {
    if (const auto& ui = VexaGameEntryBase::UI())
        return ui->InstanceRoot();
    const engine::Ref<engine::GameObject> root = engine::GameObject::Find(FormRootPath);
    return root ? root->transform() : engine::Ref<engine::Transform>();
}

// May call done before returning, when a configured object exists or no resource component is
// running, so callers must be ready for the answer first. A configured object takes precedence and
// templatePath is then ignored.
void VexaSceneAdOverlayProvider::LoadView(const std::string& adObjectKey, const std::string& templatePath, Done done) {
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (std::shared_ptr<engine::GameObject> configured = config ? config->AdConfigObject(adObjectKey) : nullptr) {
        done(std::make_shared<VexaSceneAdOverlayView>(engine::Ref<engine::GameObject>(configured)), "");
        return;
    }
    const std::shared_ptr<engine::appfw::ResourceComponent>& resource = VexaGameEntryBase::Resource();
    if (!resource) {
        done(nullptr, "no resource manager is running");
        return;
    }
    // Held weakly so that neither a pending load nor a finished view keeps the resource component
    // alive.
    const std::weak_ptr<engine::appfw::ResourceComponent> weakResource = resource;
    // Both load callbacks need the same done, so it is moved once into shared storage.
    auto shared = std::make_shared<Done>(std::move(done));
    resource->LoadAsset(
        templatePath, engine::appfw::AssetKind::Template,
        engine::appfw::LoadAssetCallbacks(
            [shared, weakResource](const std::string& assetName, const engine::appfw::Asset& asset, float,
                                   const std::any&) { AnswerLoaded(assetName, asset, weakResource, *shared); },
            [shared](const std::string&, engine::appfw::LoadResourceStatus, const std::string& errorMessage,
                     const std::any&) { (*shared)(nullptr, errorMessage); }));
}
