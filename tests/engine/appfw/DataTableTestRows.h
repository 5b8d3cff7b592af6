#pragma once

#include "engine/appfw/BinaryReader.h"
#include "engine/appfw/BinaryWriter.h"
#include "engine/appfw/DataRowBase.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberParse.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datatable_test {

// A row of an id and a name. Text: cell 1 the id, cell 2 the name. Binary: the 7-bit id, then the name. The
// name "fail" makes the parser answer false, "throw" makes it throw.
class NamedRow : public engine::appfw::DataRowBase {
public:
    int Id() const override { return m_Id; }
    const std::string& Name() const { return m_Name; }

    bool ParseDataRow(std::string_view dataRowString, const std::any&) override {
        std::vector<std::string_view> cells;
        std::size_t position = 0;
        for (;;) {
            const std::size_t end = dataRowString.find('\t', position);
            cells.push_back(dataRowString.substr(position, end == std::string_view::npos ? end : end - position));
            if (end == std::string_view::npos)
                break;
            position = end + 1;
        }
        if (cells.size() < 3)
            throw std::runtime_error("the row has too few cells");
        m_Id = engine::ParseInt32(cells[1], engine::Culture::Invariant());
        m_Name = std::string(cells[2]);
        return Check();
    }

    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any&) override {
        engine::appfw::BinaryReader reader(dataRowBytes);
        m_Id = reader.Read7BitEncodedInt();
        m_Name = reader.ReadString();
        return Check();
    }

private:
    bool Check() const {
        if (m_Name == "throw")
            throw std::runtime_error("the name says throw");
        return m_Name != "fail";
    }

    int m_Id = 0;
    std::string m_Name;
};

// A second row type, to tell tables of one name apart by type.
class OtherRow : public NamedRow {};

// The binary form of (id, name) rows, each behind its 7-bit length.
inline std::vector<std::uint8_t> BinaryTable(const std::vector<std::pair<int, std::string>>& rows) {
    engine::appfw::BinaryWriter table;
    for (const auto& [id, name] : rows) {
        engine::appfw::BinaryWriter row;
        row.Write7BitEncodedInt(id);
        row.WriteString(name);
        table.Write7BitEncodedInt(static_cast<std::int32_t>(row.Length()));
        table.WriteBytes(row.Bytes());
    }
    return table.TakeBytes();
}

} // namespace datatable_test
