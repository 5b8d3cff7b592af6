#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/pets/PetData.h"

#include <string>

// The equipped pet on the pet home screen: its drawing in the child "Pet", moved by the clip that the skeleton
// view on the same object plays for the pet's state ("Idle" in a loop while it waits, a production clip while it
// works, "Asleep" while it rests).
class PetSkeletonView : public engine::Behaviour {
public:
    static constexpr const char* PetImagePath = "Pet";

    PetSkeletonView() = default;
    PetSkeletonView(const PetSkeletonView& other) = default;

    // Makes the type available to templates as "PetSkeletonView".
    static void RegisterComponentType();

    // Shows the pet's drawing and plays the clip of the state.
    void LoadSkeleton(int petId, PetState state);
    void SetSkeletonAnimation(PetState state);
    // The clip a state plays, looping.
    static const char* ClipOf(PetState state);
    // The drawing of a pet; the pets share the drawings in turn.
    static std::string PetPicturePath(int petId);

    int petId() const { return m_PetId; }
    // The clip playing now, empty before the first load.
    std::string CurrentClip() const;

    void Update() override;
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::Image> petImage;

private:
    void Bind();

    int m_PetId = 0;
};
