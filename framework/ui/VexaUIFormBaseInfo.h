#pragma once

#include "framework/ui/VexaDataRow.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The framework's form table row: which asset a form id opens and how.
//
// Text form: cell 0 unread, then Id, RootName, ModuleName, AssetName, UIGroupName, AllowMultiInstance,
// PauseCoveredUIForm (DataRowCells). Binary form: Id 7-bit encoded, the four texts length-prefixed UTF-8, the two
// flags one byte each. A missing or bad cell throws, which fails the table's load.
class VexaUIFormBaseInfo : public VexaDataRow {
public:
    void SetId(int id) { m_Id = id; }
    // Asset folder under the resource root; used only together with a module.
    const std::string& RootName() const { return m_RootName; }
    void SetRootName(std::string rootName) { m_RootName = std::move(rootName); }
    // Module folder; empty for plain UI forms.
    const std::string& ModuleName() const { return m_ModuleName; }
    void SetModuleName(std::string moduleName) { m_ModuleName = std::move(moduleName); }
    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string assetName) { m_AssetName = std::move(assetName); }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    void SetUIGroupName(std::string uiGroupName) { m_UIGroupName = std::move(uiGroupName); }
    // Several instances may be open or loading at once.
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    void SetAllowMultiInstance(bool value) { m_AllowMultiInstance = value; }
    // Opening the form pauses the forms below it in its group.
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    void SetPauseCoveredUIForm(bool value) { m_PauseCoveredUIForm = value; }

    using VexaDataRow::ParseDataRow;
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) override;

private:
    std::string m_RootName;
    std::string m_ModuleName;
    std::string m_AssetName;
    std::string m_UIGroupName;
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;

public:
    VEXA_MODEL_RECORD(VexaUIFormBaseInfo, VEXA_PROPERTY(Id), VEXA_PROPERTY(RootName), VEXA_PROPERTY(ModuleName),
                      VEXA_PROPERTY(AssetName), VEXA_PROPERTY(UIGroupName), VEXA_PROPERTY(AllowMultiInstance),
                      VEXA_PROPERTY(PauseCoveredUIForm))
};
