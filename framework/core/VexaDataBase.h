#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/json/JsonRecord.h"

#include <utility>

// A pooled record with an id of type T. A derived record declares its members with
// VEXA_JSON_RECORD_DERIVED(Type, VexaDataBase<T>, entries...), so the id is stored first.
template <typename T> class VexaDataBase : public engine::appfw::IReference {
public:
    const T& Id() const { return mId; }
    void SetId(T id) { mId = std::move(id); }
    bool IsAcquire() const { return m_IsAcquire; }
    void SetIsAcquire(bool isAcquire) { m_IsAcquire = isAcquire; }

    // Called when the record goes back to the reference pool; nothing to clear in the base.
    void Clear() override {}

protected:
    VexaDataBase() = default;

    T mId{};

private:
    bool m_IsAcquire = false;

public:
    VEXA_JSON_RECORD(VexaDataBase, VEXA_FIELD_ONLY(mId))
};
