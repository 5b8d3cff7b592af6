#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/scene/Scene.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/VexaEntityInfo.h"
#include "tests/framework/core/TestGameEntry.h"

#include <memory>
#include <string>

// The game's effects on the shipped content: the first-scene configuration (and with it the entity group "UI"),
// the entity table loaded from its text form, the templates and pictures it names.
class EffectWorldTest : public FrameworkWorldTest {
protected:
    // Without configured groups the entity component starts with none.
    explicit EffectWorldTest(bool configuredGroups = true) {
        engine::Scene::Reset();
        StartEntry(engine::appfw::SceneConfigLoader::LoadFirstScene());
        entities = VexaGameEntryBase::Entity();
        if (!configuredGroups)
            entities->SetSettings({});
        DataTableExtension::RegisterDataRowType<VexaEntityInfo>("VexaDemo.VexaEntityInfo, VexaGame");
        DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "EntityInfo",
                                          VexaAssetUtility::GetDataTableAsset("EntityInfo", VexaLoadType::Text), {});
        EXPECT_TRUE(world.RunUntil([this] { return Table() && Table()->Count() > 0; }, 1.0f));
        world.Logs().Clear();
    }
    ~EffectWorldTest() override {
        DataTableExtension::DataRowClassPrefixName.clear();
        DataTableExtension::ClearDataRowTypes();
        engine::Scene::Reset();
    }

    static std::shared_ptr<engine::appfw::DataTable<VexaEntityInfo>> Table() {
        return VexaGameEntryBase::DataTable()->GetDataTable<VexaEntityInfo>();
    }

    // Frames until no entity is loading.
    void Settle() {
        ASSERT_TRUE(world.RunUntil([this] { return entities->GetAllLoadingEntityIds().empty(); }, 2.0f));
    }

    template <class T> engine::Ref<T> Shown(int id) const {
        return EntityExtensionBase::GetGameEntity(entities, id).template As<T>();
    }

    std::shared_ptr<engine::appfw::EntityComponent> entities;
};
