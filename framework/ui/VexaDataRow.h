#pragma once

#include "engine/appfw/DataRowBase.h"
#include "framework/core/VexaModelBase.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

// Base of the framework's table rows: a model record that is also a data-table row. A row class implements the
// text and the binary parser of engine::appfw::DataRowBase; the model base's two forms (a line held as a string, a
// row inside a larger buffer) go to them through the row base's forwarding forms, and Id is the model's m_Id.
class VexaDataRow : public VexaModelBase, public engine::appfw::DataRowBase {
public:
    int Id() const override { return m_Id; }

    using DataRowBase::ParseDataRow;
    bool ParseDataRow(const std::string& dataRowString, const std::any& userData) override {
        return DataRowBase::ParseDataRow(dataRowString, userData);
    }
    bool ParseDataRow(const std::vector<std::uint8_t>& dataRowBytes, int startIndex, int length,
                      const std::any& userData) override {
        return DataRowBase::ParseDataRow(dataRowBytes, startIndex, length, userData);
    }
};
