/*
 * Builds a template tree from parsed JSON in two passes. The first walks down the document,
 * creating objects, transforms and components and setting plain properties, and queues references,
 * events and inactive flags. The second works off these queues once the whole tree exists, because
 * a reference may name an object that comes later in the document. A failure at any point ends in
 * one catch block that destroys the tree and rethrows. The queue points into the JSON document, so
 * the document must stay alive and unchanged until the read is over.
 */
#include "engine/appfw/TemplateReader.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/TemplateBindings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

#include <exception>
#include <optional>
#include <unordered_set>
#include <utility>

namespace engine::appfw {

namespace {

// Null means that the key is absent. A key that is present with a JSON null gives a non-null
// pointer, so callers treat it as a given value.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A component whose references and event bindings are bound once the whole tree exists.
struct PendingLinks {
    Ref<Component> Target;
    // Kept so that BindEvents can check event names without looking the type up again.
    std::shared_ptr<const ComponentType> Type;
    // The error prefix, made while the object path is still at hand.
    std::string Place;
    // Points into the document being read; null when the component gives no 'refs'.
    const Json* Refs = nullptr;
    const Json* Events = nullptr;
};

// Good for one document: the queues and m_Root are not reset between reads.
class Reader {
public:
    explicit Reader(std::string name) : m_Name(std::move(name)) {}

    std::shared_ptr<Template> Read(const Json& document) {
        try {
            Ref<GameObject> root = ReadNode(document, nullptr, "");
            m_Root = root;
            for (const PendingLinks& links : m_Links) {
                // References and events are resolved by path from the root, so this loop has to
                // wait for ReadNode to finish the tree.
                if (links.Refs)
                    BindRefs(links);
                if (links.Events)
                    BindEvents(links);
            }
            for (const auto& [object, active] : m_Inactive)
                object->SetActive(active);
            return std::make_shared<Template>(m_Name, root);
        } catch (...) {
            // ReadNode sets m_Root itself, so the tree is found here even when ReadNode throws
            // before returning the root.
            if (m_Root)
                Object::DestroyImmediate(m_Root);
            throw;
        }
    }

private:
    // An empty place leaves out the comma part. For the template 'Menu' and the place "object
    // 'Root/Title'", the text starts with "Template 'Menu', object 'Root/Title': ".
    [[noreturn]] void Fail(const std::string& place, const std::string& message) const {
        throw TemplateException("Template '" + m_Name + "'" + (place.empty() ? "" : ", " + place) + ": " + message);
    }

    // The fallback stands in only for an absent key; a present value of the wrong kind, null
    // included, is an error. The exception from TemplateValue knows neither key nor object, so it
    // is thrown anew with both.
    template <class V> V Value(const Json& object, const char* key, V fallback, const std::string& place) const {
        const Json* value = Member(object, key);
        if (!value)
            return fallback;
        try {
            return TemplateValue<V>::Read(*value);
        } catch (const TemplateException& e) {
            Fail(place, "'" + std::string(key) + "': " + e.Message());
        }
    }

    // Reads one object and then, by recursion, its children. A null parent marks the root.
    Ref<GameObject> ReadNode(const Json& node, const Ref<Transform>& parent, const std::string& parentPath) {
        if (!node.is_object())
            Fail(parentPath.empty() ? "root" : "a child of '" + parentPath + "'",
                 "an object must be a JSON object, not " + std::string(engine::json::KindName(node)));
        // The object's own path needs this name, so a bad name is reported under the parent's
        // path. The name "Ok" below "Root/Panel" then gives the path "Root/Panel/Ok".
        const std::string name = Value<std::string>(node, "name", "GameObject", parentPath);
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string place = "object '" + path + "'";

        // The new object joins the tree before its other values are read. If one of them fails,
        // destroying m_Root takes this object along.
        Ref<GameObject> object = GameObject::CreateTemplate(name);
        if (!parent)
            m_Root = object;
        else
            object->transform()->SetParent(parent, false);
        object->SetLayer(Value<int>(node, "layer", 0, place));
        object->SetTag(Value<std::string>(node, "tag", "Untagged", place));
        // Set at the end, so that nothing of the tree changes state while it is built.
        const bool active = Value<bool>(node, "active", true, place);
        // Only inactive objects are queued; the others keep the state they were created with.
        if (!active)
            m_Inactive.emplace_back(object, false);

        const Json* rect = Member(node, "rect");
        const Json* transform = Member(node, "transform");
        if (rect && transform)
            Fail(place, "give either 'rect' or 'transform', not both");
        // With neither key, the object keeps the transform it was created with.
        if (rect)
            ReadRect(*object, *rect, place);
        else if (transform)
            ReadTransform(*object, *transform, place);

        if (const Json* components = Member(node, "components")) {
            if (!components->is_array())
                Fail(place, "'components' must be an array");
            for (const Json& component : *components)
                ReadComponent(object, component, path);
        }
        if (const Json* children = Member(node, "children")) {
            if (!children->is_array())
                Fail(place, "'children' must be an array");
            // The children come after ReadRect, so transform() gives them the parent's final
            // transform.
            for (const Json& child : *children)
                ReadNode(child, object->transform(), path);
        }
        return object;
    }

    // Every value is set, absent ones to a new rectangle's, so that the result does not depend on the parent the
    // rectangle was converted under.
    void ReadRect(GameObject& object, const Json& rect, const std::string& place) {
        if (!rect.is_object())
            Fail(place, "'rect' must be a JSON object");
        Ref<RectTransform> transform = object.AddComponent<RectTransform>();
        // Belongs to no object and serves only as the source of default values.
        const RectTransform defaults;
        const std::string where = place + " rect";
        transform->SetAnchorMin(Value<Vector2>(rect, "anchorMin", defaults.anchorMin(), where));
        transform->SetAnchorMax(Value<Vector2>(rect, "anchorMax", defaults.anchorMax(), where));
        transform->SetPivot(Value<Vector2>(rect, "pivot", defaults.pivot(), where));
        transform->SetAnchoredPosition(Value<Vector2>(rect, "anchoredPosition", defaults.anchoredPosition(), where));
        transform->SetSizeDelta(Value<Vector2>(rect, "sizeDelta", defaults.sizeDelta(), where));
        transform->SetLocalScale(Value<Vector3>(rect, "localScale", defaults.localScale(), where));
        transform->SetLocalEulerAngles(Value<Vector3>(rect, "localEulerAngles", defaults.localEulerAngles(), where));
    }

    // Unlike ReadRect, an absent key keeps the value that the transform already has.
    void ReadTransform(GameObject& object, const Json& values, const std::string& place) {
        if (!values.is_object())
            Fail(place, "'transform' must be a JSON object");
        Ref<Transform> transform = object.transform();
        const std::string where = place + " transform";
        transform->SetLocalPosition(Value<Vector3>(values, "localPosition", transform->localPosition(), where));
        transform->SetLocalEulerAngles(
            Value<Vector3>(values, "localEulerAngles", transform->localEulerAngles(), where));
        transform->SetLocalScale(Value<Vector3>(values, "localScale", transform->localScale(), where));
    }

    // Adds one component and sets what concerns it alone. 'refs' and 'events' are only checked for
    // their outer shape here; their contents are checked when they are bound.
    void ReadComponent(const Ref<GameObject>& object, const Json& entry, const std::string& path) {
        const std::string place = "object '" + path + "'";
        if (!entry.is_object())
            Fail(place, "a component must be a JSON object, not " + std::string(engine::json::KindName(entry)));
        const Json* typeName = Member(entry, "type");
        if (!typeName || !typeName->is_string())
            Fail(place, "a component has no 'type'");
        const std::string name = typeName->get<std::string>();
        auto type = ComponentRegistry::Find(name);
        if (!type)
            Fail(place, "unknown component type '" + name + "'");
        if (name == "Transform" || name == "RectTransform")
            Fail(place, "the transform is given by 'rect' or 'transform', not as component '" + name + "'");
        const std::string where = place + ", component '" + name + "'";

        Ref<Component> component;
        // An exception from adding the component says nothing of the template, so it is turned
        // into one that names the place.
        try {
            component = type->AddTo(*object);
        } catch (const std::exception& e) {
            Fail(where, std::string("can not be added: ") + e.what());
        }
        if (!component)
            Fail(where, "can not be added");
        if (const Json* enabled = Member(entry, "enabled")) {
            if (!enabled->is_boolean())
                Fail(where, "'enabled' must be a boolean");
            // For a component that is no Behaviour the flag has no effect, though it must still be
            // a boolean.
            if (Ref<Behaviour> behaviour = component.As<Behaviour>())
                behaviour->SetEnabled(enabled->get<bool>());
        }
        if (const Json* properties = Member(entry, "properties"))
            ReadProperties(object, component, *type, *properties, where);

        const Json* refs = Member(entry, "refs");
        const Json* events = Member(entry, "events");
        if (refs && !refs->is_object())
            Fail(where, "'refs' must be a JSON object");
        if (events && !events->is_object())
            Fail(where, "'events' must be a JSON object");
        // The queue stores addresses of the two JSON members, not copies.
        if (refs || events)
            m_Links.push_back({component, type, where, refs, events});
    }

    // Goes through the registered properties, not the JSON keys. Values are therefore set in the
    // order of registration, whatever the document's order, and a key that no property claims
    // raises no error here.
    void ReadProperties(const Ref<GameObject>& object, const Ref<Component>& component, const ComponentType& type,
                        const Json& properties, const std::string& where) {
        if (!properties.is_object())
            Fail(where, "'properties' must be a JSON object");
        for (const ComponentProperty& property : type.Properties()) {
            const Json* value = Member(properties, property.Name.c_str());
            if (!value)
                continue;
            try {
                if (property.IsAsset()) {
                    TemplateAssetReference asset = TemplateAssetValue::Read(*value, property.AssetType);
                    // All asset properties of an object's components share one TemplateAssetPaths.
                    // A null or empty asset name leaves no record, so Find later answers null for
                    // it.
                    if (!asset.AssetName.empty())
                        object->GetOrAddComponent<TemplateAssetPaths>()->Set(component, property.Name, asset);
                } else if (property.Read) {
                    property.Read(*component, *value);
                }
            } catch (const TemplateException& e) {
                Fail(where, "property '" + property.Name + "': " + e.Message());
            } catch (const std::exception& e) {
                Fail(where, "property '" + property.Name + "': " + e.what());
            }
        }
        // These run after the registered properties are set and get the whole 'properties' object.
        // Without a 'properties' key they do not run at all.
        for (const ComponentType::CustomRead& read : type.CustomReads()) {
            try {
                read(*component, properties);
            } catch (const std::exception& e) {
                Fail(where, e.what());
            }
        }
    }

    // "Root/Child/Grandchild" (from the root, named first), optionally followed by "#Type" for a component.
    std::shared_ptr<Object> Resolve(const std::string& reference, const std::string& where,
                                    const std::string& field) const {
        // For "Root/Panel#Image" hash is 10 and the object path is "Root/Panel". Without a '#',
        // hash is npos and substr takes the whole text.
        const std::size_t hash = reference.find('#');
        const std::string objectPath = reference.substr(0, hash);
        const std::string rootName = m_Root->name();
        Ref<GameObject> object;
        if (objectPath == rootName) {
            // The character after the root's name must be a slash, or "Rooted/Panel" would pass as
            // a path below "Root". For "Root/Panel" the search below the root gets "Panel".
            object = m_Root;
        } else if (objectPath.size() > rootName.size() && objectPath.compare(0, rootName.size(), rootName) == 0 &&
                   objectPath[rootName.size()] == '/') {
            if (Ref<Transform> found = m_Root->transform()->Find(objectPath.substr(rootName.size() + 1)))
                object = found->gameObject();
        }
        if (!object)
            Fail(where, "'" + field + "' refers to '" + reference + "', which is no object of the template");
        // Without a type the reference means the object itself, not one of its components.
        if (hash == std::string::npos)
            return object.Lock();
        const std::string typeName = reference.substr(hash + 1);
        auto type = ComponentRegistry::Find(typeName);
        if (!type)
            Fail(where, "'" + field + "' refers to unknown component type '" + typeName + "'");
        // The first match wins, so a second component of the same type on that object can not be
        // reached by a reference.
        for (const Ref<Component>& component : object->GetAllComponents())
            if (component && type->Matches(*component))
                return component.Lock();
        Fail(where, "'" + field + "' refers to '" + reference + "', but '" + objectPath + "' has no " + typeName);
    }

    // Handed to a component's VisitReferences, which calls it with the name and slot of each
    // reference field. It fills the slots that 'refs' names and leaves the others as they are.
    class RefBinder final : public ReferenceVisitor {
    public:
        RefBinder(const Reader& reader, const PendingLinks& links) : m_Reader(reader), m_Links(links) {}

        // The keys of 'refs' that the component asked for; BindRefs compares them with the keys
        // given.
        std::unordered_set<std::string> Bound;

    protected:
        void VisitRef(std::string_view field, RefSlot& slot) override {
            const Json* value = Find(field);
            if (!value)
                return;
            // An explicit null empties the field, whereas an absent key leaves it untouched.
            if (value->is_null()) {
                slot.Clear();
            } else if (value->is_string()) {
                if (!slot.Assign(m_Reader.Resolve(value->get<std::string>(), m_Links.Place, std::string(field))))
                    m_Reader.Fail(m_Links.Place,
                                  "'" + std::string(field) + "' can not hold '" + value->get<std::string>() + "'");
            } else {
                m_Reader.Fail(m_Links.Place, "'" + std::string(field) + "' must be a reference text or null");
            }
        }

        void VisitRefList(std::string_view field, RefListSlot& slot) override {
            const Json* value = Find(field);
            if (!value)
                return;
            if (!value->is_array())
                m_Reader.Fail(m_Links.Place, "'" + std::string(field) + "' must be an array of references");
            // Dropping the old entries first keeps them from showing through where the array has a
            // null. A list of three, given [null, "Root"], ends with two entries, the first of
            // them new.
            slot.Resize(0);
            slot.Resize(value->size());
            for (std::size_t i = 0; i < value->size(); ++i) {
                const Json& item = (*value)[i];
                if (item.is_null())
                    continue;
                const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
                if (!item.is_string())
                    m_Reader.Fail(m_Links.Place, "'" + name + "' must be a reference text or null");
                if (!slot.Assign(i, m_Reader.Resolve(item.get<std::string>(), m_Links.Place, name)))
                    m_Reader.Fail(m_Links.Place, "'" + name + "' can not hold '" + item.get<std::string>() + "'");
            }
        }

    private:
        // Needs a non-null Refs, which Read checks before it calls BindRefs.
        const Json* Find(std::string_view field) {
            auto it = m_Links.Refs->find(std::string(field));
            if (it == m_Links.Refs->end())
                return nullptr;
            Bound.insert(std::string(field));
            return &*it;
        }

        // Plain references are enough, as the binder lives only for one BindRefs call.
        const Reader& m_Reader;
        const PendingLinks& m_Links;
    };

    // Only the component knows its reference fields, so unknown keys show up after the visit. If
    // it visits "m_Title" and 'refs' says "m_Titel", that key never gets into Bound and the read
    // fails.
    void BindRefs(const PendingLinks& links) const {
        RefBinder binder(*this, links);
        links.Target->VisitReferences(binder);
        for (const auto& [field, value] : links.Refs->items()) {
            (void)value;
            if (binder.Bound.count(field) == 0)
                Fail(links.Place, "has no reference field '" + field + "'");
        }
    }

    // {"onClick": [{"target": "Root#Form", "method": "OnClose"}]}
    void BindEvents(const PendingLinks& links) const {
        // Names are checked here against the same registry that TemplateEventBindings::Awake uses,
        // so a misspelled event or method stops the read instead of being logged in each instance.
        for (const auto& [eventName, bindings] : links.Events->items()) {
            if (!links.Type->FindEvent(eventName))
                Fail(links.Place, "has no event '" + eventName + "'");
            if (!bindings.is_array())
                Fail(links.Place, "event '" + eventName + "' must be an array of bindings");
            for (const Json& binding : bindings) {
                // A binding that is no object leaves both pointers null and so fails in the check
                // below.
                const Json* target = binding.is_object() ? Member(binding, "target") : nullptr;
                const Json* method = binding.is_object() ? Member(binding, "method") : nullptr;
                if (!target || !target->is_string() || !method || !method->is_string())
                    Fail(links.Place, "a binding of event '" + eventName + "' needs a 'target' and a 'method' text");
                const std::string targetPath = target->get<std::string>();
                const std::string methodName = method->get<std::string>();
                // A path without "#Type" resolves to a GameObject, and the cast then gives null.
                auto callee = std::dynamic_pointer_cast<Component>(Resolve(targetPath, links.Place, eventName));
                if (!callee)
                    Fail(links.Place, "event '" + eventName + "' must call a component ('" + targetPath + "#Type')");
                auto calleeType = ComponentRegistry::FindFor(*callee);
                if (!calleeType || !calleeType->FindMethod(methodName))
                    Fail(links.Place,
                         "event '" + eventName + "': '" + targetPath + "' has no method '" + methodName + "'");
                // The record goes on the object of the event's source, not of its target. Bindings
                // from several components of one object share one TemplateEventBindings.
                links.Target->gameObject()->GetOrAddComponent<TemplateEventBindings>()->Add(
                    links.Target, eventName, Ref<Component>(callee), methodName);
            }
        }
    }

    std::string m_Name;
    // Set as soon as the root exists; Resolve starts its search here.
    Ref<GameObject> m_Root;
    // Filled by ReadComponent, in the order in which the components were added.
    std::vector<PendingLinks> m_Links;
    std::vector<std::pair<Ref<GameObject>, bool>> m_Inactive;
};

} // namespace

// A new Reader for each document starts with empty queues.
std::shared_ptr<Template> TemplateReader::Read(const Json& document, const std::string& name) {
    return Reader(name).Read(document);
}

std::shared_ptr<Template> TemplateReader::Read(std::string_view text, const std::string& name) {
    std::string error;
    // This local outlives the Read call below, which the queued JSON pointers rely on.
    std::optional<Json> document = engine::json::TryParse(text, &error);
    if (!document)
        throw TemplateException("Template '" + name + "' is not valid JSON: " + error);
    return Read(*document, name);
}

} // namespace engine::appfw
