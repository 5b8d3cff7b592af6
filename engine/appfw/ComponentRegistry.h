#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/TemplateValue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::appfw {

// One property of a registered component type, as templates name it.
struct ComponentProperty {
    std::string Name;
    // A plain value: read from JSON into the component (TemplateException on a value of the wrong kind) and written
    // back.
    std::function<void(Component& component, const Json& value)> Read;
    std::function<Json(const Component& component)> Write;
    // An asset property: the kind it takes (Auto for a plain value) and how a loaded asset is set on the component
    // (none clears it). Templates store the asset's name; the resource manager sets the asset once it is loaded.
    AssetKind AssetType = AssetKind::Auto;
    std::function<void(Component& component, const Asset& asset)> SetAsset;

    bool IsAsset() const { return AssetType != AssetKind::Auto; }
};

// An event of a component that a template can bind to a method (a button's "onClick"). Arguments the event passes
// are not handed on.
struct ComponentEvent {
    std::string Name;
    std::function<void(Component& source, std::function<void()> listener)> AddListener;
};

// A method without arguments that a template's event bindings may call.
struct ComponentMethod {
    std::string Name;
    std::function<void(Component& target)> Invoke;
};

// A component type that templates can name: how to add one to an object and how its properties, events and
// methods are reached.
class ComponentType {
public:
    using Factory = std::function<Ref<Component>(GameObject& object)>;
    using CustomRead = std::function<void(Component& component, const Json& properties)>;
    using CustomWrite = std::function<void(const Component& component, Json& properties)>;

    ComponentType(std::string name, std::type_index type, Factory factory,
                  std::function<bool(const Component&)> matches);

    const std::string& Name() const { return m_Name; }
    std::type_index Type() const { return m_Type; }
    // Adds a new component of this type to the object (a transform type replaces or answers its transform).
    Ref<Component> AddTo(GameObject& object) const { return m_Factory(object); }
    // Whether the component is of this type or of a type derived from it.
    bool Matches(const Component& component) const { return m_Matches(component); }

    // In registration order.
    const std::vector<ComponentProperty>& Properties() const { return m_Properties; }
    const ComponentProperty* FindProperty(std::string_view name) const;
    const std::vector<ComponentEvent>& Events() const { return m_Events; }
    const ComponentEvent* FindEvent(std::string_view name) const;
    const ComponentMethod* FindMethod(std::string_view name) const;
    // Readers and writers of properties that are not single values; they run after the listed properties and see
    // the whole "properties" object.
    const std::vector<CustomRead>& CustomReads() const { return m_CustomReads; }
    const std::vector<CustomWrite>& CustomWrites() const { return m_CustomWrites; }

private:
    template <class T> friend class ComponentTypeBuilder;

    std::string m_Name;
    std::type_index m_Type;
    Factory m_Factory;
    std::function<bool(const Component&)> m_Matches;
    std::vector<ComponentProperty> m_Properties;
    std::vector<ComponentEvent> m_Events;
    std::vector<ComponentMethod> m_Methods;
    std::vector<CustomRead> m_CustomReads;
    std::vector<CustomWrite> m_CustomWrites;
};

// Adds the properties, events and methods of a type being registered (ComponentRegistry::Register):
//     ComponentRegistry::Register<Image>("Image")
//         .Property("color", &Image::color, &Image::SetColor)
//         .AssetProperty<Sprite>("sprite", &Image::SetSprite);
// Getters are called on a const T and setters with the value type the getter gives (member functions or
// callables). Properties are read in the order they are added, which matters where one clamps another (a slider's
// range before its value).
template <class T> class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(std::shared_ptr<ComponentType> type) : m_Type(std::move(type)) {}

    template <class G, class S> ComponentTypeBuilder& Property(std::string name, G getter, S setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<G&, const T&>>;
        ComponentProperty property;
        property.Name = std::move(name);
        property.Read = [setter](Component& component, const Json& value) {
            std::invoke(setter, static_cast<T&>(component), TemplateValue<V>::Read(value));
        };
        property.Write = [getter](const Component& component) {
            return TemplateValue<V>::Write(std::invoke(getter, static_cast<const T&>(component)));
        };
        m_Type->m_Properties.push_back(std::move(property));
        return *this;
    }

    // A property holding a shared asset of type A (Sprite, Texture, Texture2D, Material, AudioClip); the setter
    // takes std::shared_ptr<A>.
    template <class A, class S> ComponentTypeBuilder& AssetProperty(std::string name, S setter) {
        ComponentProperty property;
        property.Name = std::move(name);
        property.AssetType = KindOf<A>();
        property.SetAsset = [setter](Component& component, const Asset& asset) {
            std::invoke(setter, static_cast<T&>(component), asset.As<A>());
        };
        m_Type->m_Properties.push_back(std::move(property));
        return *this;
    }

    template <class E> ComponentTypeBuilder& Event(std::string name, E getter) {
        ComponentEvent event;
        event.Name = std::move(name);
        event.AddListener = [getter](Component& source, std::function<void()> listener) {
            Listen(std::invoke(getter, static_cast<T&>(source)), std::move(listener));
        };
        m_Type->m_Events.push_back(std::move(event));
        return *this;
    }

    template <class M> ComponentTypeBuilder& Method(std::string name, M method) {
        ComponentMethod entry;
        entry.Name = std::move(name);
        entry.Invoke = [method](Component& target) { std::invoke(method, static_cast<T&>(target)); };
        m_Type->m_Methods.push_back(std::move(entry));
        return *this;
    }

    ComponentTypeBuilder& Custom(std::function<void(T& component, const Json& properties)> read,
                                 std::function<void(const T& component, Json& properties)> write) {
        if (read)
            m_Type->m_CustomReads.push_back(
                [read](Component& component, const Json& properties) { read(static_cast<T&>(component), properties); });
        if (write)
            m_Type->m_CustomWrites.push_back([write](const Component& component, Json& properties) {
                write(static_cast<const T&>(component), properties);
            });
        return *this;
    }

    // Replaces the default factory (AddComponent<T>()), for types made with arguments.
    ComponentTypeBuilder& Factory(std::function<Ref<T>(GameObject& object)> factory) {
        m_Type->m_Factory = [factory](GameObject& object) -> Ref<Component> { return factory(object); };
        return *this;
    }

    const ComponentType& Type() const { return *m_Type; }

private:
    template <class A> static constexpr AssetKind KindOf() {
        if constexpr (std::is_same_v<A, Sprite>)
            return AssetKind::Sprite;
        else if constexpr (std::is_same_v<A, Texture> || std::is_same_v<A, Texture2D>)
            return AssetKind::Texture;
        else if constexpr (std::is_same_v<A, Material>)
            return AssetKind::Material;
        else if constexpr (std::is_same_v<A, AudioClip>)
            return AssetKind::AudioClip;
        else
            static_assert(sizeof(A) == 0, "not an asset a property can hold");
    }

    template <class... Args> static void Listen(UIEvent<Args...>& event, std::function<void()> listener) {
        event.AddListener(typename UIEvent<Args...>::Listener([listener](Args...) { listener(); }));
    }

    std::shared_ptr<ComponentType> m_Type;
};

// The component types that templates can name, process-wide. The engine's own components are registered on first
// use: Transform and RectTransform (for references; a template gives their values as "transform" and "rect"),
// Canvas, CanvasGroup, CanvasScaler, GraphicRaycaster, Image, RawImage, Text, Button, Toggle, ToggleGroup, Slider,
// SpriteRenderer and AudioSource. Game components register themselves (a form's class under the name its template
// gives) from code that runs before their templates are read; registering from a static initialiser of a static
// library is not enough, as the linker may drop it. Main thread only.
class ComponentRegistry {
public:
    // Registers T (default constructible, copyable for Instantiate) under typeName, replacing an earlier
    // registration of that name or of T.
    template <class T> static ComponentTypeBuilder<T> Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "templates hold components");
        ComponentType::Factory factory;
        if constexpr (std::is_default_constructible_v<T>)
            factory = [](GameObject& object) -> Ref<Component> { return object.AddComponent<T>(); };
        else
            factory = [name = typeName](GameObject&) -> Ref<Component> {
                throw TemplateException("Component type '" + name + "' has no factory.");
            };
        auto type = std::make_shared<ComponentType>(
            std::move(typeName), std::type_index(typeid(T)), std::move(factory),
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        Add(type);
        return ComponentTypeBuilder<T>(type);
    }

    // The type registered under the name, or null.
    static std::shared_ptr<const ComponentType> Find(std::string_view typeName);
    // The type registered for the component's own class, or null.
    static std::shared_ptr<const ComponentType> FindFor(const Component& component);
    static bool Unregister(std::string_view typeName);
    // Every registered name, in registration order.
    static std::vector<std::string> TypeNames();

private:
    static void Add(const std::shared_ptr<ComponentType>& type);
};

} // namespace engine::appfw
