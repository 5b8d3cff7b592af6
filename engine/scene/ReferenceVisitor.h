#pragma once

#include "engine/scene/Ref.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
// The typed part of assigning to a reference slot: a component-typed slot given a scene object takes that object's
// component of the slot's type. Defined in GameObject.h.
template <class T> Ref<T> RefFromObject(const std::shared_ptr<Object>& object);
} // namespace detail

// One reference field of a component, seen without its type.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    // The live object the field refers to, or null.
    virtual const Object* Target() const = 0;
    // Sets the field to `object`, or to its component of the field's type when `object` is a scene object and the
    // field holds components. False (field unchanged) when neither fits.
    virtual bool Assign(const std::shared_ptr<Object>& object) = 0;
    virtual void Clear() = 0;
};

// A list of references (an array field of a component), seen without its element type.
class RefListSlot {
public:
    virtual ~RefListSlot() = default;
    virtual std::size_t Count() const = 0;
    virtual void Resize(std::size_t count) = 0;
    virtual const Object* Target(std::size_t index) const = 0;
    virtual bool Assign(std::size_t index, const std::shared_ptr<Object>& object) = 0;
};

// Walks the reference fields of a component. A component lists its Ref fields (and lists of them) in
// VisitReferences:
//     void VisitReferences(ReferenceVisitor& visit) override { visit("m_Title", m_Title); visit("m_Items", m_Items); }
// Cloning uses it to point references inside a template at the copy's counterparts; a template reader can use
// the field names to bind references set in the layout.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;

    template <class T> void operator()(std::string_view field, Ref<T>& reference) {
        TypedSlot<T> slot(reference);
        VisitRef(field, slot);
    }
    template <class T> void operator()(std::string_view field, std::vector<Ref<T>>& references) {
        TypedListSlot<T> slot(references);
        VisitRefList(field, slot);
    }

protected:
    virtual void VisitRef(std::string_view field, RefSlot& slot) = 0;
    virtual void VisitRefList(std::string_view field, RefListSlot& slot) = 0;

private:
    template <class T> class TypedSlot final : public RefSlot {
    public:
        explicit TypedSlot(Ref<T>& reference) : m_Reference(reference) {}
        const Object* Target() const override { return m_Reference ? m_Reference.Identity() : nullptr; }
        bool Assign(const std::shared_ptr<Object>& object) override {
            Ref<T> typed = detail::RefFromObject<T>(object);
            if (!typed)
                return false;
            m_Reference = typed;
            return true;
        }
        void Clear() override { m_Reference.Reset(); }

    private:
        Ref<T>& m_Reference;
    };

    template <class T> class TypedListSlot final : public RefListSlot {
    public:
        explicit TypedListSlot(std::vector<Ref<T>>& references) : m_References(references) {}
        std::size_t Count() const override { return m_References.size(); }
        void Resize(std::size_t count) override { m_References.resize(count); }
        const Object* Target(std::size_t index) const override {
            return index < m_References.size() && m_References[index] ? m_References[index].Identity() : nullptr;
        }
        bool Assign(std::size_t index, const std::shared_ptr<Object>& object) override {
            if (index >= m_References.size())
                return false;
            Ref<T> typed = detail::RefFromObject<T>(object);
            if (!typed)
                return false;
            m_References[index] = typed;
            return true;
        }

    private:
        std::vector<Ref<T>>& m_References;
    };
};

} // namespace engine
