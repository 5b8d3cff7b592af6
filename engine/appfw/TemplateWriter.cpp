/*
 * Turns a live object tree into template JSON by walking it depth first, one JSON object per game
 * object. WriteNode records an object's own state, hands the components to WriteComponent and
 * calls itself for the children. WriteComponent gathers properties, references and event bindings;
 * the last two go through PathOf, which turns a pointer into a path from the root the Writer was
 * made with. Values equal to their default are mostly left out to keep the result small, and what
 * can not be named is dropped with a warning instead of stopping the write.
 */
#include "engine/appfw/TemplateWriter.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/TemplateBindings.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

namespace engine::appfw {

namespace {

// Holds the root for the whole walk, because each reference, however deep its owner lies, is
// written as a path that starts at this object.
class Writer {
public:
    explicit Writer(const Ref<GameObject>& root) : m_Root(root) {}

    Json WriteNode(GameObject& object) {
        Json node = Json::object();
        node["name"] = object.name();
        // From here on a key is written only when the value differs from the default, so an object
        // that is active, on layer 0 and tagged "Untagged" yields none of these three. It is the
        // object's own flag that counts, not that of its parents.
        if (!object.activeSelf())
            node["active"] = false;
        if (object.layer() != 0)
            node["layer"] = object.layer();
        if (object.tag() != "Untagged")
            node["tag"] = object.tag();
        WriteTransform(object, node);

        // Both are looked up once per object and passed on as plain pointers, null when the object
        // has none; WriteComponent checks for that.
        const Ref<TemplateAssetPaths> paths = object.GetComponent<TemplateAssetPaths>();
        const Ref<TemplateEventBindings> events = object.GetComponent<TemplateEventBindings>();
        Json components = Json::array();
        for (const Ref<Component>& component : object.GetAllComponents()) {
            // The transform has been written by WriteTransform already. The two template
            // components are not entries of their own: their content is spread over the properties
            // and events of the components they describe.
            if (!component || component.As<Transform>() || component.As<TemplateAssetPaths>() ||
                component.As<TemplateEventBindings>())
                continue;
            auto type = ComponentRegistry::FindFor(*component);
            if (!type) {
                Log::Warning("Template writer: a component of '" + object.name() +
                             "' is of a type that is not registered; it is left out.");
                continue;
            }
            components.push_back(WriteComponent(*component, *type, paths.Get(), events.Get()));
        }
        if (!components.empty())
            node["components"] = std::move(components);

        // Children are written in index order, so the array keeps the order of the siblings. An
        // object without children gets no key at all.
        Ref<Transform> transform = object.transform();
        if (transform->childCount() > 0) {
            Json children = Json::array();
            for (int i = 0; i < transform->childCount(); ++i)
                children.push_back(WriteNode(*transform->GetChild(i)->gameObject()));
            node["children"] = std::move(children);
        }
        return node;
    }

    // The reference text of an object or component of the tree; empty (with a warning) when it can not be told
    // apart by a path or lies outside the tree.
    std::string PathOf(const Object* target, std::string_view field) const {
        // A component is located through the object that carries it; the type is added only once
        // the path of that object is known to be right.
        const GameObject* object = dynamic_cast<const GameObject*>(target);
        const Component* component = dynamic_cast<const Component*>(target);
        if (component)
            object = component->gameObject().Get();
        std::string path;
        // Climbs towards the root and puts each name in front: for Icon below Button below the
        // root Menu, the path grows from "Icon" to "Button/Icon" to "Menu/Button/Icon". If the
        // climb ends without meeting m_Root, the target lies outside the tree.
        for (const Transform* at = object ? object->transform().Get() : nullptr; at; at = at->parent().Get()) {
            const std::string name = at->gameObject()->name();
            path = path.empty() ? name : name + "/" + path;
            if (at->gameObject().Get() == m_Root.Get()) {
                if (Resolves(path, object))
                    return component ? WithType(path, *component, field) : path;
                break;
            }
        }
        Log::Warning("Template writer: reference '" + std::string(field) + "' leads outside the tree or to an object " +
                     "a path can not tell apart from its siblings; it is left out.");
        return {};
    }

private:
    // Follows a finished path back down and demands that it ends at the very object it was built
    // from. When two siblings are both named Row, their paths are equal, and the one that Find
    // does not return is refused here.
    bool Resolves(const std::string& path, const GameObject* object) const {
        const std::string rootName = m_Root->name();
        if (path == rootName)
            return object == m_Root.Get();
        // Find starts below the root, so the root's name and the slash are cut off: "Menu/Row"
        // becomes "Row" with substr(5). The root itself must be handled before this, as substr
        // would throw on a path that ends with the root's name.
        Ref<Transform> found = m_Root->transform()->Find(path.substr(rootName.size() + 1));
        return found && found->gameObject().Get() == object;
    }

    // Forms "path#Type", which names the first component of the object that the type matches. With
    // two components of one type only the first can be referenced; for the second the loop stops
    // at the first match and the warning follows.
    std::string WithType(const std::string& path, const Component& component, std::string_view field) const {
        auto type = ComponentRegistry::FindFor(component);
        if (type) {
            for (const Ref<Component>& candidate : component.gameObject()->GetAllComponents()) {
                if (candidate && type->Matches(*candidate)) {
                    if (candidate.Get() == &component)
                        return path + "#" + type->Name();
                    break;
                }
            }
        }
        Log::Warning("Template writer: reference '" + std::string(field) + "' leads to a component that '" + path +
                     "#Type' can not name; it is left out.");
        return {};
    }

    static void WriteTransform(GameObject& object, Json& node) {
        Ref<Transform> transform = object.transform();
        // A rectangle is written under "rect" with its layout values even when they are defaults,
        // and only the rotation is optional. A plain transform goes under "transform", lists just
        // what differs from the identity, and is missing altogether when nothing does.
        if (Ref<RectTransform> rect = transform.As<RectTransform>()) {
            Json values = Json::object();
            values["anchorMin"] = TemplateValue<Vector2>::Write(rect->anchorMin());
            values["anchorMax"] = TemplateValue<Vector2>::Write(rect->anchorMax());
            values["pivot"] = TemplateValue<Vector2>::Write(rect->pivot());
            values["anchoredPosition"] = TemplateValue<Vector2>::Write(rect->anchoredPosition());
            values["sizeDelta"] = TemplateValue<Vector2>::Write(rect->sizeDelta());
            values["localScale"] = TemplateValue<Vector3>::Write(rect->localScale());
            if (!(rect->localEulerAngles() == Vector3::zero()))
                values["localEulerAngles"] = TemplateValue<Vector3>::Write(rect->localEulerAngles());
            node["rect"] = std::move(values);
            return;
        }
        Json values = Json::object();
        if (!(transform->localPosition() == Vector3::zero()))
            values["localPosition"] = TemplateValue<Vector3>::Write(transform->localPosition());
        if (!(transform->localEulerAngles() == Vector3::zero()))
            values["localEulerAngles"] = TemplateValue<Vector3>::Write(transform->localEulerAngles());
        if (!(transform->localScale() == Vector3::one()))
            values["localScale"] = TemplateValue<Vector3>::Write(transform->localScale());
        if (!values.empty())
            node["transform"] = std::move(values);
    }

    // Receives the reference fields of one component through VisitReferences and stores their
    // paths in Refs under the field name. It keeps the Writer by reference and so must not outlive
    // the WriteComponent call that makes it.
    class RefCollector final : public ReferenceVisitor {
    public:
        explicit RefCollector(const Writer& writer) : m_Writer(writer) {}
        Json Refs = Json::object();

    protected:
        void VisitRef(std::string_view field, RefSlot& slot) override {
            // A single reference that is unset or has no path leaves no key behind.
            if (const Object* target = slot.Target()) {
                std::string path = m_Writer.PathOf(target, field);
                if (!path.empty())
                    Refs[std::string(field)] = std::move(path);
            }
        }
        void VisitRefList(std::string_view field, RefListSlot& slot) override {
            if (slot.Count() == 0)
                return;
            // Unlike a single reference, a list entry without a path is kept as null, so that the
            // others stay at their index: with the second of three outside the tree the result is
            // [path, null, path].
            Json list = Json::array();
            for (std::size_t i = 0; i < slot.Count(); ++i) {
                const Object* target = slot.Target(i);
                std::string path = target ? m_Writer.PathOf(target, field) : std::string();
                list.push_back(path.empty() ? Json(nullptr) : Json(path));
            }
            Refs[std::string(field)] = std::move(list);
        }

    private:
        const Writer& m_Writer;
    };

    Json WriteComponent(Component& component, const ComponentType& type, const TemplateAssetPaths* paths,
                        const TemplateEventBindings* events) const {
        Json entry = Json::object();
        entry["type"] = type.Name();
        if (const Behaviour* behaviour = dynamic_cast<const Behaviour*>(&component); behaviour && !behaviour->enabled())
            entry["enabled"] = false;

        Json properties = Json::object();
        for (const ComponentProperty& property : type.Properties()) {
            // An asset property is written from the name recorded in TemplateAssetPaths for this
            // component and property, not from the component's current value. Other properties are
            // written only if their type has a Write function.
            if (property.IsAsset()) {
                if (const TemplateAssetReference* asset = paths ? paths->Find(component, property.Name) : nullptr)
                    properties[property.Name] = TemplateAssetValue::Write(*asset);
            } else if (property.Write) {
                properties[property.Name] = property.Write(component);
            }
        }
        // Runs after the plain properties, so a custom writer gets an object that already holds
        // them and can add to it.
        for (const ComponentType::CustomWrite& write : type.CustomWrites())
            write(component, properties);
        if (!properties.empty())
            entry["properties"] = std::move(properties);

        RefCollector collector(*this);
        component.VisitReferences(collector);
        if (!collector.Refs.empty())
            entry["refs"] = std::move(collector.Refs);

        Json bindings = Json::object();
        // The bindings of all components of the object share one list, so those of other sources
        // are skipped. The events check in the condition covers an object without any bindings.
        for (std::size_t i = 0; events && i < events->Count(); ++i) {
            if (events->Source(i).Get() != &component)
                continue;
            const Object* target = events->Target(i).Get();
            std::string path = target ? PathOf(target, events->Event(i)) : std::string();
            if (path.empty())
                continue;
            // The first push_back turns the new null entry into an array; several bindings of one
            // event are collected there in their recorded order.
            bindings[events->Event(i)].push_back(Json{{"target", path}, {"method", events->Method(i)}});
        }
        if (!bindings.empty())
            entry["events"] = std::move(bindings);
        return entry;
    }

    Ref<GameObject> m_Root;
};

} // namespace

// The locked pointer keeps the object alive until the walk is done. A null root gives a JSON null,
// not an empty object.
Json TemplateWriter::Write(const Ref<GameObject>& root) {
    std::shared_ptr<GameObject> object = root.Lock();
    if (!object) {
        Log::Error("Template writer: the object to write is null.");
        return nullptr;
    }
    return Writer(root).WriteNode(*object);
}

// In the indented form, bytes that are not valid UTF-8 are replaced, where the library's default
// would be to throw. An indent of 0 or less takes the compact way.
std::string TemplateWriter::WriteText(const Ref<GameObject>& root, int indent) {
    const Json document = Write(root);
    return indent > 0 ? document.dump(indent, ' ', false, Json::error_handler_t::replace)
                      : engine::json::Dump(document);
}

} // namespace engine::appfw
