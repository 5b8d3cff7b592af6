#pragma once

#include "engine/appfw/TemplateValue.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine::appfw {

// The assets that a template's asset properties name for the components of this object (an image's sprite, an
// audio source's clip). The template reader adds it; it is copied with the object, so that an instance still
// knows what its layout asked for: the resource manager sets the loaded assets on a template, the template writer
// writes the names back, and code that swaps pictures can see the original. Not itself named in templates.
class TemplateAssetPaths final : public Component {
public:
    TemplateAssetPaths() = default;
    TemplateAssetPaths(const TemplateAssetPaths& other) = default;

    // Records (or replaces) the asset of one property of a component of this object.
    void Set(const Ref<Component>& target, const std::string& property, const TemplateAssetReference& asset);
    // The asset named for that property, or null.
    const TemplateAssetReference* Find(const Component& target, const std::string& property) const;

    std::size_t Count() const { return m_Targets.size(); }
    const Ref<Component>& Target(std::size_t index) const { return m_Targets.at(index); }
    const std::string& Property(std::size_t index) const { return m_Properties.at(index); }
    const TemplateAssetReference& AssetAt(std::size_t index) const { return m_Assets.at(index); }

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_Targets", m_Targets); }

private:
    std::vector<Ref<Component>> m_Targets;
    std::vector<std::string> m_Properties;
    std::vector<TemplateAssetReference> m_Assets;
};

// The event bindings of a template on this object: an event of one of its components (a button's "onClick")
// calls a registered method of a component of the same template. The listeners are added when this component
// wakes, so a template itself (which never wakes) calls nothing and each instance calls its own components.
class TemplateEventBindings final : public Component {
public:
    TemplateEventBindings() = default;
    TemplateEventBindings(const TemplateEventBindings& other) = default;

    void Add(const Ref<Component>& source, const std::string& event, const Ref<Component>& target,
             const std::string& method);

    std::size_t Count() const { return m_Sources.size(); }
    const Ref<Component>& Source(std::size_t index) const { return m_Sources.at(index); }
    const std::string& Event(std::size_t index) const { return m_Events.at(index); }
    const Ref<Component>& Target(std::size_t index) const { return m_Targets.at(index); }
    const std::string& Method(std::size_t index) const { return m_Methods.at(index); }

    void VisitReferences(ReferenceVisitor& visit) override {
        visit("m_Sources", m_Sources);
        visit("m_Targets", m_Targets);
    }

protected:
    void Awake() override;

private:
    std::vector<Ref<Component>> m_Sources;
    std::vector<std::string> m_Events;
    std::vector<Ref<Component>> m_Targets;
    std::vector<std::string> m_Methods;
};

} // namespace engine::appfw
