#pragma once

#include "engine/appfw/TemplateValue.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace engine::appfw {

// A scene-object template read from a template file (docs/templates.md): a tree of objects in the engine's
// template world, outside the scene, with its components set up and its references bound. Instantiate copies it
// into the scene; the copy's references point at the copy's own objects. The tree is destroyed with the template.
// Held by std::shared_ptr (it is an asset).
class Template {
public:
    // An asset property of the tree: the component, the property and the asset it names.
    struct AssetUse {
        Ref<Component> Target;
        std::string Property;
        TemplateAssetReference Asset;
    };

    // Takes over a template-world tree (as TemplateReader makes it).
    Template(std::string name, Ref<GameObject> root);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The asset name it was read from.
    const std::string& name() const { return m_Name; }
    // The tree's root object; null once the scene was reset.
    const Ref<GameObject>& Root() const { return m_Root; }

    // A copy of the tree in the scene, named after the root with "(Clone)" added, keeping the root's active flag,
    // as the last child of parent (at the top of the scene without one). Null, with a logged error, when the tree
    // is gone.
    Ref<GameObject> Instantiate(const Ref<Transform>& parent = nullptr, bool worldPositionStays = false) const;

    // Every asset property of the tree, objects in depth-first order.
    std::vector<AssetUse> AssetUses() const;

private:
    std::string m_Name;
    Ref<GameObject> m_Root;
};

} // namespace engine::appfw
