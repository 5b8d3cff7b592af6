#pragma once

#include "framework/core/VexaDataRowReader.h"
#include "framework/ui/VexaDataRow.h"

#include <any>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

// Table rows whose columns are listed once. A row class is a VexaTableRow over a columns class that lists its
// columns with VEXA_ROW_COLUMNS; both parsers read the Id and then the columns in that order (the text form from
// cell 1, cell 0 never read; the binary form from the row's first byte), then run the columns'
// GeneratePropertyArray when it has one. Cell rules are those of VexaDataRowCell: every number in the invariant
// culture. A missing or refused cell throws, which fails the table's load.
//
// Several tables may share a columns class: each has its own row class, so each is its own table.
template <class Columns> class VexaTableRow : public VexaDataRow, public Columns {
public:
    void SetId(int id) { m_Id = id; }

    using VexaDataRow::ParseDataRow;
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override {
        (void)userData;
        VexaTextRowReader reader(dataRowString);
        Fill(reader);
        return true;
    }
    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) override {
        (void)userData;
        VexaBinaryRowReader reader(dataRowBytes);
        Fill(reader);
        return true;
    }

private:
    template <class Reader> void Fill(Reader& reader) {
        reader(m_Id);
        this->ReadColumns(reader);
        if constexpr (requires(Columns & columns) { columns.GeneratePropertyArray(); })
            this->GeneratePropertyArray();
    }
};

// One column: a read accessor, a setter and the field m_<Name>.
#define VEXA_ROW_ACCESSORS(Type, Name)                                                                                 \
    const Type& Name() const {                                                                                         \
        return m_##Name;                                                                                               \
    }                                                                                                                  \
    void Set##Name(Type value) {                                                                                       \
        m_##Name = std::move(value);                                                                                   \
    }
#define VEXA_ROW_READ(Type, Name) reader(m_##Name);
#define VEXA_ROW_FIELD(Type, Name) Type m_##Name{};

// The columns of a row in declaration order, given as a list macro LIST(C) expanding to C(Type, Name) per column.
#define VEXA_ROW_COLUMNS(LIST)                                                                                         \
public:                                                                                                                \
    LIST(VEXA_ROW_ACCESSORS)                                                                                           \
                                                                                                                       \
protected:                                                                                                             \
    template <class Reader>                                                                                            \
    void ReadColumns(Reader& reader){LIST(VEXA_ROW_READ)} LIST(VEXA_ROW_FIELD)                                         \
                                                                                                                       \
        public:

// The model record (VEXA_MODEL_RECORD) of a row class from the same list: every column as a property, after the
// Id with VEXA_ROW_RECORD_WITH_ID.
#define VEXA_ROW_PROPERTY(Type, Name) , VEXA_PROPERTY(Name)
#define VEXA_ROW_APPLY(MACRO, ARGS) MACRO ARGS
#define VEXA_ROW_RECORD(RowType, LIST) VEXA_ROW_APPLY(VEXA_MODEL_RECORD, (RowType LIST(VEXA_ROW_PROPERTY)))
#define VEXA_ROW_RECORD_WITH_ID(RowType, LIST)                                                                         \
    VEXA_ROW_APPLY(VEXA_MODEL_RECORD, (RowType, VEXA_PROPERTY(Id) LIST(VEXA_ROW_PROPERTY)))
