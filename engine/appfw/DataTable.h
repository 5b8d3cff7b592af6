#pragma once

#include "engine/appfw/DataRowBase.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine::appfw {

class DataTableComponent;

// The readable name of a row type ("VexaLevelInfoEnA", "game::Row"), for messages and table names.
std::string DataRowTypeName(const std::type_info& type);

// A data table without its row type: what the data-table component holds and what reading needs.
//
// Asset forms, chosen by the asset name: a name ending in ".bytes" is the binary form, any other the text form.
// - Text: UTF-8 (a leading byte-order mark is skipped). Lines end at CR, LF or CR LF. Empty lines and lines whose
//   first character is '#' are skipped; every other line, in file order, is one row for the text parser.
// - Binary: a sequence of rows up to the end of the asset, each its byte count as a 7-bit encoded integer
//   followed by that many bytes for the binary parser. The next row starts right after the declared bytes,
//   however many the parser read.
//
// A row whose parser returns false or throws, or whose id the table already holds, stops the parse: the load
// fails with a message naming the table, the row (its number among the rows, and for text its line) and the
// cause. The rows parsed before it stay in the table, so a caller that reacts to the failure sees what was read;
// the failure is what tells it the table is incomplete.
class IDataTable : public std::enable_shared_from_this<IDataTable> {
public:
    virtual ~IDataTable() = default;
    IDataTable(const IDataTable&) = delete;
    IDataTable& operator=(const IDataTable&) = delete;

    // The instance name; empty for the usual one table per row type.
    const std::string& Name() const { return m_Name; }
    // The row type's name, followed by "." and the instance name when there is one.
    const std::string& FullName() const { return m_FullName; }
    std::type_index Type() const { return m_Type; }

    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;
    virtual void RemoveAllDataRows() = 0;

    // Reads the asset through engine::appfw::AssetReader (the answer comes on a later frame), parses it in the
    // form its name gives and fires, queued on the event component, LoadDataTableSuccessEventArgs or
    // LoadDataTableFailureEventArgs with userData. The sender is the data-table component that created the table,
    // or the table itself when no component did. The asset reader serves requests in order, so the priority is
    // accepted for the callers' sake and not used. An empty asset name throws ArgumentException.
    void ReadData(const std::string& dataTableAssetName, std::any userData = {});
    void ReadData(const std::string& dataTableAssetName, int priority, std::any userData);

    // Parses content at once (text form / binary form). False with *errorMessage on a failed row.
    bool ParseData(std::string_view dataTableString, const std::any& userData = {},
                   std::string* errorMessage = nullptr);
    bool ParseData(std::span<const std::uint8_t> dataTableBytes, const std::any& userData = {},
                   std::string* errorMessage = nullptr);

    // True for asset names of the binary form.
    static bool IsBinaryAssetName(std::string_view dataTableAssetName);

protected:
    IDataTable(std::type_index type, const std::string& typeName, std::string name);

    virtual std::shared_ptr<DataRowBase> NewDataRow() const = 0;
    // Stores a parsed row whose id the table does not hold yet.
    virtual void InternalAddDataRow(std::shared_ptr<DataRowBase> dataRow) = 0;

private:
    friend class DataTableComponent;

    bool AddParsedRow(const std::shared_ptr<DataRowBase>& dataRow, const std::string& where, std::string& error);

    std::type_index m_Type;
    std::string m_Name;
    std::string m_FullName;
    std::weak_ptr<DataTableComponent> m_Owner;
    bool m_Destroyed = false;
};

// The rows of one row type, by id and in file order.
template <typename TRow> class DataTable final : public IDataTable {
    static_assert(std::is_base_of_v<DataRowBase, TRow>, "TRow must derive from DataRowBase");
    static_assert(std::is_default_constructible_v<TRow>, "TRow needs a parameterless constructor");

public:
    explicit DataTable(std::string name = {})
        : IDataTable(typeid(TRow), DataRowTypeName(typeid(TRow)), std::move(name)) {}

    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const override { return m_ById.find(id) != m_ById.end(); }

    // The row with this id, or null.
    std::shared_ptr<TRow> GetDataRow(int id) const {
        auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : it->second;
    }
    // Every row, in the order of the asset.
    const std::vector<std::shared_ptr<TRow>>& GetAllDataRows() const { return m_Rows; }
    // The rows with the least and the greatest id; null when the table is empty.
    std::shared_ptr<TRow> MinIdDataRow() const { return m_MinIdDataRow; }
    std::shared_ptr<TRow> MaxIdDataRow() const { return m_MaxIdDataRow; }

    void RemoveAllDataRows() override {
        m_Rows.clear();
        m_ById.clear();
        m_MinIdDataRow.reset();
        m_MaxIdDataRow.reset();
    }

protected:
    std::shared_ptr<DataRowBase> NewDataRow() const override { return std::make_shared<TRow>(); }

    void InternalAddDataRow(std::shared_ptr<DataRowBase> dataRow) override {
        auto row = std::static_pointer_cast<TRow>(std::move(dataRow));
        const int id = row->Id();
        m_ById.emplace(id, row);
        if (!m_MinIdDataRow || id < m_MinIdDataRow->Id())
            m_MinIdDataRow = row;
        if (!m_MaxIdDataRow || id > m_MaxIdDataRow->Id())
            m_MaxIdDataRow = row;
        m_Rows.push_back(std::move(row));
    }

private:
    std::vector<std::shared_ptr<TRow>> m_Rows;
    std::unordered_map<int, std::shared_ptr<TRow>> m_ById;
    std::shared_ptr<TRow> m_MinIdDataRow;
    std::shared_ptr<TRow> m_MaxIdDataRow;
};

} // namespace engine::appfw
