/*
 * Builds the pooled records for entity show and hide events, each Create packing its arguments
 * into one braced list for Make.
 */
#include "engine/appfw/EntityEventArgs.h"

namespace engine::appfw {

std::shared_ptr<ShowEntitySuccessEventArgs> ShowEntitySuccessEventArgs::Create(const Ref<engine::appfw::Entity>& entity,
                                                                               float duration, std::any userData) {
    // A null entity gives id 0 and an empty logic type name instead of being dereferenced. Both
    // values are read now, so the record doesn't depend on the entity keeping them.
    return Make({entity ? entity->Id() : 0, entity ? entity->EntityLogicTypeName() : std::string(), entity, duration,
                 std::move(userData)});
}

std::shared_ptr<ShowEntityFailureEventArgs>
ShowEntityFailureEventArgs::Create(int entityId, const std::string& entityLogicTypeName,
                                   const std::string& entityAssetName, const std::string& entityGroupName,
                                   const std::string& errorMessage, std::any userData) {
    // The list is matched by position, and four strings stand side by side: swapping two still
    // compiles but would put, say, the group name into EntityAssetName. Keep the order of
    // ShowEntityFailureFields.
    return Make({entityId, entityLogicTypeName, entityAssetName, entityGroupName, errorMessage, std::move(userData)});
}

std::shared_ptr<HideEntityCompleteEventArgs> HideEntityCompleteEventArgs::Create(int entityId,
                                                                                 const std::string& entityAssetName,
                                                                                 const std::string& entityGroupName,
                                                                                 std::any userData) {
    return Make({entityId, entityAssetName, entityGroupName, std::move(userData)});
}

} // namespace engine::appfw
