#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/VexaSerializableDictionary.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A list of transforms filled in a layout; the list may be null.
class VexaArrayControl {
public:
    using List = std::vector<engine::Ref<engine::Transform>>;

    VexaArrayControl() = default;
    // Copies the list when one is given.
    explicit VexaArrayControl(const List* value);

    std::shared_ptr<List> Value() const { return mValue; }
    // 0 for a null list.
    int Count() const { return mValue ? static_cast<int>(mValue->size()) : 0; }
    // engine::NullReferenceException for a null list, engine::ArgumentOutOfRangeException outside it.
    engine::Ref<engine::Transform> operator[](int index) const;

    std::shared_ptr<List> mValue;
};

// Lists of transforms by name, filled in a layout; the dictionary may be null.
class VexaDictionaryControl {
public:
    using List = std::vector<engine::Ref<engine::Transform>>;
    using Dictionary = VexaSerializableDictionary<std::string, std::shared_ptr<List>>;

    // The list under the key; engine::NullReferenceException for a null dictionary, engine::KeyNotFoundException
    // for a missing key.
    std::shared_ptr<List> operator[](const std::string& key) const;
    // 0 for a null dictionary.
    int Count() const { return m_Value ? static_cast<int>(m_Value->Count()) : 0; }
    // 0 for a missing key, a null list or a null dictionary.
    int ListCount(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return m_Value && m_Value->ContainsKey(key); }

    std::shared_ptr<Dictionary> m_Value;
};
