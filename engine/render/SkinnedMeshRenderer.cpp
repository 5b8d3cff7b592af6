/*
 * Reports the bones to a reference visitor; the shared mesh is not reported.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/ReferenceVisitor.h"
#include "engine/scene/Transform.h"

namespace engine {

void SkinnedMeshRenderer::VisitReferences(ReferenceVisitor& visit) {
    visit("bones", m_Bones);
}

} // namespace engine
