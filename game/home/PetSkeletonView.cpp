/*
 * Makes a flat drawing move as if it were the animated pet. Loading a pet swaps the sprite and
 * starts a looping clip on track 0 of the skeleton; Update then reads that track's time and turns
 * it into an offset and a scale for the image. The clip name is what links the two halves, so the
 * strings ClipOf returns and those Update compares have to stay the same.
 */
#include "game/home/PetSkeletonView.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/ui/UIUtils.h"

#include <cmath>
#include <numbers>

namespace {

// Pets drawn so far; the others take these in turn.
constexpr int PetDrawings = 3;

} // namespace

void PetSkeletonView::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<PetSkeletonView>("PetSkeletonView");
}

// Looks up only what is still empty, so references set beforehand are kept and a failed lookup is
// tried again at the next load or state change.
void PetSkeletonView::Bind() {
    if (!skeleton)
        skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!petImage)
        petImage = VexaUIComponent::FindComponent<engine::Image>(transform(), PetImagePath);
}

const char* PetSkeletonView::ClipOf(PetState state) {
    switch (state) {
    case PetState::Producing:
        return "Play";
    case PetState::Rest:
        return "Asleep";
    default:
        return "Idle";
    }
}

std::string PetSkeletonView::PetPicturePath(int petId) {
    // Pet 3 gets drawing 3, pet 4 gets (4 - 1) % 3 + 1 = 1. Ids below 1 take drawing 1, which also
    // keeps the remainder from going negative.
    const int drawing = petId < 1 ? 1 : (petId - 1) % PetDrawings + 1;
    return "Pet/Sprites/ui_Pet_pet_" + std::to_string(drawing);
}

void PetSkeletonView::LoadSkeleton(int petId, PetState state) {
    Bind();
    m_PetId = petId;
    if (petImage)
        UIUtils::ReplaceUIImage(petImage, PetPicturePath(petId), false, 1, nullptr);
    SetSkeletonAnimation(state);
}

void PetSkeletonView::SetSkeletonAnimation(PetState state) {
    Bind();
    if (skeleton && skeleton->valid())
        skeleton->SetAnimation(0, ClipOf(state), true);
}

std::string PetSkeletonView::CurrentClip() const {
    if (!skeleton || !skeleton->valid())
        return {};
    const auto entry = skeleton->AnimationState()->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

void PetSkeletonView::Update() {
    if (!skeleton || !skeleton->valid() || !petImage)
        return;
    const auto entry = skeleton->AnimationState()->GetCurrent(0);
    // The end time is the divisor below; without a positive one the image keeps its last pose.
    if (!entry || entry->animationEnd() <= 0.0f)
        return;
    // One pass of the clip is one period of its motion: a hop while it plays, a slow breath while it sleeps, a
    // small bob and stretch while it waits.
    const float phase = 2.0f * std::numbers::pi_v<float> * entry->animationTime() / entry->animationEnd();
    const std::string& clip = entry->animationName();
    float lift = 0.0f;
    float stretch = 0.0f;
    if (clip == "Play") {
        // The absolute sine peaks twice in a pass, at lift 28. The stretch is +0.04 at lift 0 and
        // -0.04 at each peak.
        lift = 28.0f * std::abs(std::sin(phase));
        stretch = 0.04f * std::cos(2.0f * phase);
    } else if (clip == "Asleep") {
        stretch = 0.03f * std::sin(phase);
    } else {
        // The sine is shifted into 0 to 1, so the lift stays between 0 and 10 and never goes below
        // the rest position.
        lift = 10.0f * (0.5f + 0.5f * std::sin(phase));
        stretch = 0.025f * std::sin(phase);
    }
    const engine::Ref<engine::RectTransform> rect = petImage->rectTransform();
    // Both values are set outright, not added to the last frame's, so nothing builds up over time.
    rect->SetAnchoredPosition({0.0f, lift});
    // The width loses what the height gains: a stretch of 0.04 gives 0.96 by 1.04, which keeps the
    // area nearly constant.
    rect->SetLocalScale({1.0f - stretch, 1.0f + stretch, 1.0f});
}

void PetSkeletonView::VisitReferences(engine::ReferenceVisitor& visit) {
    engine::Behaviour::VisitReferences(visit);
    visit("skeleton", skeleton);
    visit("petImage", petImage);
}
