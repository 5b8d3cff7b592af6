/*
 * Owns one tree of template objects from construction to destruction, when it destroys the tree at
 * once. Copying it into the scene is left to Object::Instantiate, and the asset list is gathered
 * from the TemplateAssetPaths components. All three paths cope with a null root.
 */
#include "engine/appfw/Template.h"

#include "engine/appfw/TemplateBindings.h"
#include "engine/base/Log.h"

namespace engine::appfw {

Template::Template(std::string name, Ref<GameObject> root) : m_Name(std::move(name)), m_Root(std::move(root)) {}

Template::~Template() {
    if (m_Root)
        Object::DestroyImmediate(m_Root);
}

Ref<GameObject> Template::Instantiate(const Ref<Transform>& parent, bool worldPositionStays) const {
    if (!m_Root) {
        Log::Error("Template '" + m_Name + "' has no objects left to instantiate.");
        return {};
    }
    return Object::Instantiate(m_Root, parent, worldPositionStays);
}

std::vector<Template::AssetUse> Template::AssetUses() const {
    std::vector<AssetUse> uses;
    if (!m_Root)
        return uses;
    // Objects whose properties name no asset carry no TemplateAssetPaths and add nothing.
    for (const Ref<TemplateAssetPaths>& paths : m_Root->GetComponentsInChildren<TemplateAssetPaths>(true)) {
        for (std::size_t i = 0; i < paths->Count(); ++i)
            uses.push_back({paths->Target(i), paths->Property(i), paths->AssetAt(i)});
    }
    return uses;
}

} // namespace engine::appfw
