#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "framework/core/Orientation.h"

#include <functional>
#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

enum class LeftRightHand : int {
    Left = 1,
    Right = 2,
};

// Lays out part of a form for portrait or landscape screens and for left- or right-handed use by copying
// transforms from template objects onto the live objects below the component's object. The templates are the
// children "PORTRAIT" and "LANDSCAPE"; inside one, a child "LEFT" or "RIGHT" holds the hand's positions. Objects
// are matched by their path of names below the template root and below the component's object ("Panel/Title").
class VexaUIOrientation : public engine::Behaviour {
public:
    using RectMap = engine::OrderedMap<std::string, engine::Ref<engine::RectTransform>>;

    static constexpr const char* PORTRAIT = "PORTRAIT";
    static constexpr const char* LANDSCAPE = "LANDSCAPE";
    static constexpr const char* LEFT = "LEFT";
    static constexpr const char* RIGHT = "RIGHT";

    VexaUIOrientation() = default;
    VexaUIOrientation(const VexaUIOrientation& other) = default;

    static void RegisterComponentType();

    // Copies world position, local scale, world rotation and size delta of every template object of the
    // orientation that has a live counterpart, then calls the call-break action.
    void DoPortrait();
    void DoLandscape();
    // The same on the frame after the call (the engine has no fixed physics step to wait for).
    engine::RoutineBody OnPortrait();
    engine::RoutineBody OnLandscape();
    // Sets the orientation from the screen (landscape when wider than tall) without laying anything out.
    void CheckOrientation();
    void CheckLeftRight();
    // Copies only the world position of the hand group's objects of the current orientation.
    void DoLeft();
    void DoRight();
    void SetCallBreak(std::function<void()> action) { mCallbreak = std::move(action); }
    void DoCallBreak();
    Orientation GetOrientation() const { return mOrientation; }
    LeftRightHand GetLeftRightHand() const { return mLeftRightHand; }

    // Adds obj and its descendants to map by path, depth first; the first object of a path wins, and the
    // template roots themselves have no path.
    static void SeedChild(const engine::Ref<engine::Transform>& obj, const std::string& path, RectMap& map);
    // The live objects that have a template counterpart, by the same path.
    void OnContents();

    const RectMap& PortraitDic() const { return mPortraitDic; }
    const RectMap& LandscapeDic() const { return mLandscapeDic; }
    const RectMap& ContentsDic() const { return mContentsDic; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Apply(Orientation orientation, const RectMap& templates);
    void ApplyHand(LeftRightHand hand, const std::string& group);

    RectMap mPortraitDic;
    RectMap mLandscapeDic;
    RectMap mContentsDic;
    Orientation mOrientation = Orientation::PORTRAIT;
    LeftRightHand mLeftRightHand = LeftRightHand::Right;
    std::function<void()> mCallbreak;
};
