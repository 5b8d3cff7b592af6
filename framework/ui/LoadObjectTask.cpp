/*
 * Handles the pooled life of a load record: taking it out, emptying it, testing its age and
 * returning it.
 */
#include "framework/ui/LoadObjectTask.h"

#include "engine/base/Time.h"

std::shared_ptr<LoadObjectTask> LoadObjectTask::Create() {
    std::shared_ptr<LoadObjectTask> task = engine::appfw::ReferencePool::Acquire<LoadObjectTask>();
    // Clearing here also restarts the age, as Clear stamps the present time.
    task->Clear();
    return task;
}

void LoadObjectTask::Clear() {
    Img.Reset();
    Renderer.Reset();
    SetNativeSize = false;
    AtlasImageName.clear();
    ImageName.clear();
    ReferencefilePath.clear();
    UseTimeStamp = engine::Time::UnscaledTime();
    ActionCallback = nullptr;
}

bool LoadObjectTask::CanRelease(float time) const {
    // Strictly less: stamped at 10 with time 5, this is still false at exactly 15.
    return UseTimeStamp + time < engine::Time::UnscaledTime();
}

void LoadObjectTask::Release() {
    engine::appfw::ReferencePool::Release(this);
}
