#include "framework/ui/VexaArrayControl.h"

#include "engine/base/Exception.h"

VexaArrayControl::VexaArrayControl(const List* value) {
    if (value)
        mValue = std::make_shared<List>(*value);
}

engine::Ref<engine::Transform> VexaArrayControl::operator[](int index) const {
    if (!mValue)
        throw engine::NullReferenceException();
    if (index < 0 || static_cast<std::size_t>(index) >= mValue->size())
        throw engine::ArgumentOutOfRangeException();
    return (*mValue)[static_cast<std::size_t>(index)];
}

std::shared_ptr<VexaDictionaryControl::List> VexaDictionaryControl::operator[](const std::string& key) const {
    if (!m_Value)
        throw engine::NullReferenceException();
    return m_Value->At(key);
}

int VexaDictionaryControl::ListCount(const std::string& key) const {
    if (!m_Value)
        return 0;
    const std::shared_ptr<List>* list = m_Value->Find(key);
    return list && *list ? static_cast<int>((*list)->size()) : 0;
}
