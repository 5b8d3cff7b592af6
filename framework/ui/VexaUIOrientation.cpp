/*
 * Copies layouts from template objects to the live objects of a form. Awake indexes both templates
 * by path and then looks up the live object for each path; enabling the component applies the
 * template that fits the screen. The hand layouts work on the same maps and follow the orientation
 * last stored, so an orientation change has to come before them.
 */
#include "framework/ui/VexaUIOrientation.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace {

bool IsTemplateRoot(const std::string& name) {
    return name == VexaUIOrientation::PORTRAIT || name == VexaUIOrientation::LANDSCAPE;
}

// A square screen counts as portrait.
bool ScreenIsLandscape() {
    return engine::Screen::width() > engine::Screen::height();
}

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Transform>& transform) {
    return transform ? transform->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Task<void> ApplyNextFrame(engine::Ref<VexaUIOrientation> self, Orientation orientation,
                                  engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    // The component may have gone away during the frame that was waited for.
    if (!self)
        co_return;
    if (orientation == Orientation::LANDSCAPE)
        self->DoLandscape();
    else
        self->DoPortrait();
}

} // namespace

void VexaUIOrientation::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUIOrientation>("VexaUIOrientation");
}

void VexaUIOrientation::Awake() {
    const engine::Ref<engine::Transform> self = transform();
    if (const auto portrait = self->Find(PORTRAIT))
        SeedChild(portrait, "", mPortraitDic);
    if (const auto landscape = self->Find(LANDSCAPE))
        SeedChild(landscape, "", mLandscapeDic);
    // Has to follow the seeding, since it searches for the paths found in the templates.
    OnContents();
}

void VexaUIOrientation::OnEnable() {
    if (ScreenIsLandscape())
        DoLandscape();
    else
        DoPortrait();
}

void VexaUIOrientation::Start() {
    CheckOrientation();
}

void VexaUIOrientation::CheckOrientation() {
    mOrientation = ScreenIsLandscape() ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

void VexaUIOrientation::SeedChild(const engine::Ref<engine::Transform>& obj, const std::string& path, RectMap& map) {
    if (!obj)
        return;
    const std::string name = obj->gameObject()->name();
    std::string key;
    // A template root leaves the key empty, so paths start below it: PORTRAIT/Panel/Title is
    // stored as "Panel/Title". This holds at any depth, which makes the two root names unusable
    // for ordinary objects inside a template.
    if (!IsTemplateRoot(name)) {
        key = path.empty() ? name : path + "/" + name;
        // An object without a rect transform is stored as null, and the layout methods skip it.
        if (!map.ContainsKey(key))
            map.Add(key, RectOf(obj));
    }
    for (int i = 0; i < obj->childCount(); ++i)
        SeedChild(obj->GetChild(i), key, map);
}

// Only paths found in a template are looked up. An object that only a hand group names is
// therefore not in the live map; it also needs an entry under its plain path in one of the
// templates.
void VexaUIOrientation::OnContents() {
    const engine::Ref<engine::Transform> self = transform();
    for (const RectMap* templates : {&mPortraitDic, &mLandscapeDic}) {
        for (const auto& [key, rect] : *templates) {
            (void)rect;
            if (mContentsDic.ContainsKey(key))
                continue;
            if (const auto live = self->Find(key))
                mContentsDic.Add(key, RectOf(live));
        }
    }
}

// Position and rotation are world values, so a parent moved after its child would carry the child
// away from its place. SeedChild adds parents before their children for this reason to hold.
void VexaUIOrientation::Apply(Orientation orientation, const RectMap& templates) {
    // Set before the callback at the end, which can then ask for the new orientation. The callback
    // runs even if no object matched.
    mOrientation = orientation;
    for (const auto& [key, from] : templates) {
        const auto* to = mContentsDic.Find(key);
        if (!from || !to || !*to)
            continue;
        (*to)->SetPosition(from->position());
        (*to)->SetLocalScale(from->localScale());
        (*to)->SetRotation(from->rotation());
        (*to)->SetSizeDelta(from->sizeDelta());
    }
    DoCallBreak();
}

void VexaUIOrientation::DoPortrait() {
    Apply(Orientation::PORTRAIT, mPortraitDic);
}

void VexaUIOrientation::DoLandscape() {
    Apply(Orientation::LANDSCAPE, mLandscapeDic);
}

// Nothing happens until the returned routine is run; the one frame wait counts from then.
engine::RoutineBody VexaUIOrientation::OnPortrait() {
    engine::Ref<VexaUIOrientation> self(this);
    return [self](engine::CancellationToken token) { return ApplyNextFrame(self, Orientation::PORTRAIT, token); };
}

engine::RoutineBody VexaUIOrientation::OnLandscape() {
    engine::Ref<VexaUIOrientation> self(this);
    return [self](engine::CancellationToken token) { return ApplyNextFrame(self, Orientation::LANDSCAPE, token); };
}

// Applies the stored hand again. An orientation layout does not look at the hand and may move the
// same objects, so this belongs after it.
void VexaUIOrientation::CheckLeftRight() {
    if (mLeftRightHand == LeftRightHand::Left)
        DoLeft();
    else
        DoRight();
}

void VexaUIOrientation::ApplyHand(LeftRightHand hand, const std::string& group) {
    mLeftRightHand = hand;
    const RectMap& templates = mOrientation == Orientation::LANDSCAPE ? mLandscapeDic : mPortraitDic;
    for (const auto& [key, from] : templates) {
        // The slash in the prefix keeps a sibling such as "LEFTBar/Icon" out of the group "LEFT".
        if (key == group || !key.starts_with(group + "/"))
            continue;
        // Cuts the group name and its slash: "LEFT/Stick" becomes "Stick", the path of the live
        // object.
        const auto* to = mContentsDic.Find(key.substr(group.size() + 1));
        if (from && to && *to)
            (*to)->SetPosition(from->position());
    }
}

void VexaUIOrientation::DoLeft() {
    ApplyHand(LeftRightHand::Left, LEFT);
}

void VexaUIOrientation::DoRight() {
    ApplyHand(LeftRightHand::Right, RIGHT);
}

void VexaUIOrientation::DoCallBreak() {
    if (mCallbreak)
        mCallbreak();
}
