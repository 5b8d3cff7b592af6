#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaClassFactory.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

// Base of every data-table row and of every record exchanged with the native SDK. A derived record declares
// its members with VEXA_MODEL_RECORD(Type, entries...) (the base's members come first), which also gives it
// the two writers below for its own type.
class VexaModelBase {
public:
    VexaModelBase() = default;
    VexaModelBase(const VexaModelBase&) = default;
    VexaModelBase& operator=(const VexaModelBase&) = default;
    virtual ~VexaModelBase() = default;

    // A T read from JSON text by the object mapper (replies of the native SDK).
    template <class T> static T Create(const std::string& dataStr) { return engine::json::MapperToObject<T>(dataStr); }

    // A T read from JSON text by the field-based reader.
    template <class T> T Deserialization(const std::string& value) const {
        return VexaClassFactory::GetClassByName<T>(value);
    }

    // The record as JSON text by the field-based writer.
    virtual std::string Serialization() const;
    // The record as JSON text by the object mapper (what is sent to the native SDK).
    virtual std::string Serialization2() const;

    int ErrorCode() const { return m_ErrorCode; }
    void SetErrorCode(int errorCode) { m_ErrorCode = errorCode; }

    // The data-row operations; rows of a table override them with their own format.
    virtual int Id() const { return m_Id; }
    virtual bool ParseDataRow(const std::string& dataRowString, const std::any& userData) {
        (void)dataRowString;
        (void)userData;
        return false;
    }
    virtual bool ParseDataRow(const std::vector<std::uint8_t>& dataRowBytes, int startIndex, int length,
                              const std::any& userData) {
        (void)dataRowBytes;
        (void)startIndex;
        (void)length;
        (void)userData;
        return false;
    }

protected:
    int m_Id = 0;

private:
    int m_ErrorCode = 0;

public:
    VEXA_JSON_RECORD(VexaModelBase, VEXA_PROPERTY(ErrorCode))
};

inline std::string VexaModelBase::Serialization() const {
    return engine::json::ToJson(*this);
}
inline std::string VexaModelBase::Serialization2() const {
    return engine::json::MapperToJson(*this);
}

// The description of a record derived from VexaModelBase, plus its two writers.
#define VEXA_MODEL_RECORD(Type, ...)                                                                                   \
    VEXA_JSON_RECORD_DERIVED(Type, VexaModelBase __VA_OPT__(, ) __VA_ARGS__)                                           \
    std::string Serialization() const override {                                                                       \
        return ::engine::json::ToJson(*this);                                                                          \
    }                                                                                                                  \
    std::string Serialization2() const override {                                                                      \
        return ::engine::json::MapperToJson(*this);                                                                    \
    }
