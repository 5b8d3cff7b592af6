#include "framework/core/UObjPool.h"

engine::Ref<engine::Transform> UObjPoolHelper::_transform;

engine::Ref<engine::Transform> UObjPoolHelper::GetHideInstance() {
    // There are no scene loads to survive here; only a destroyed holder (or a reset scene) needs a new one.
    if (!_transform) {
        engine::Ref<engine::GameObject> holder = engine::GameObject::Create("UObjPoolHelper");
        _transform = holder->transform();
        holder->SetActive(false);
    }
    return _transform;
}
