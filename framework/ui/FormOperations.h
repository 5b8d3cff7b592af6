#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/scene/Ref.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

#include <memory>
#include <optional>
#include <string>

class VexaUGuiFormBase;

// The steps both copies of the form operations take alike: UIExtension over the game's form table and
// VexaUIExtensionBase over the framework's. Each copy keeps its own state (ThirdGroup).
class FormOperations {
public:
    using UIComponentPtr = std::shared_ptr<engine::appfw::UIComponent>;

    // False, with the error "{operation}: the UI form manager is not bound.", for a null manager.
    static bool CheckManager(const UIComponentPtr& manager, const std::string& operation);

    // The row of the id in the loaded table of Row, or null when the table or the row is missing.
    template <class Row> static std::shared_ptr<Row> FindRow(int uiFormId) {
        const auto& dataTables = VexaGameEntryBase::DataTable();
        if (!dataTables)
            return nullptr;
        auto table = dataTables->GetDataTable<Row>();
        return table ? table->GetDataRow(uiFormId) : nullptr;
    }

    // The row of an id to open; without one the debug warning "Can not load UI form '{id}' from data table.".
    template <class Row> static std::shared_ptr<Row> RowToOpen(int uiFormId) {
        std::shared_ptr<Row> row = FindRow<Row>(uiFormId);
        if (!row)
            VexaDebug::LogWarning("Can not load UI form '" + std::to_string(uiFormId) + "' from data table.");
        return row;
    }

    // What closing an open form did.
    struct Closed {
        bool Done = false;
        // The form was in the group "Third": the name its release is matched with (the object's name without the
        // clone suffix).
        std::optional<std::string> ThirdGroupAsset;
    };

    // Closes the form through the manager. A missing manager, a form that is gone and one that is not open (closed
    // already: it must not release its group again, another form may hold it by now) are refused with an error
    // naming the operation.
    static Closed CloseOpenForm(const UIComponentPtr& manager, const engine::Ref<VexaUGuiFormBase>& form,
                                const std::string& operation);
};
