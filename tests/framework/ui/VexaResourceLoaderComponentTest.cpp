#include "framework/ui/VexaResourceLoaderComponent.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/base/ProcessState.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::Ref;
using engine::appfw::ReferencePool;

namespace {

constexpr int CallSuccess = 1;
constexpr int CallFailed = 2;

class ResourceLoader : public ::testing::Test {
protected:
    ResourceLoader() {
        engine::ResetProcessState();
        ReferencePool::ClearAll();
        loader = std::make_shared<VexaResourceLoaderComponent>();
        for (int i = 0; i < 3; ++i)
            widgets.push_back(MakeImage("Widget" + std::to_string(i)));
    }
    ~ResourceLoader() override { ReferencePool::ClearAll(); }

    static Ref<engine::Image> MakeImage(const std::string& name) {
        Ref<engine::GameObject> object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::Image>();
    }
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
        auto texture = std::make_shared<engine::Texture2D>(8, 4);
        texture->SetName(name);
        return engine::Sprite::Create(texture, engine::Vector2(0.5f, 0.5f));
    }

    // A waiting load of the path for the targets, noting each callback as "status:path:record count".
    void Wait(const std::string& path, const std::vector<Ref<engine::Image>>& targets, const std::string& mark) {
        auto load = VexaResourceLoaderData::Create(
            path, targets.empty() ? nullptr : targets.front(),
            [this](int status, const std::string& filePath, const std::shared_ptr<VexaResourceLoaderCacheData>& data) {
                calls.push_back(std::to_string(status) + ":" + filePath + ":" +
                                (data ? std::to_string(data->ResourceCount) : std::string("none")));
            });
        for (const Ref<engine::Image>& target : targets)
            load->AddTarget(target);
        load->MarkName = mark;
        loader->m_LoadingDataInfo.Set(path, load);
    }

    int Count(const std::string& path) const {
        const std::shared_ptr<VexaResourceLoaderCacheData>* record = loader->m_CacheDatas.Find(path);
        return record && *record ? (*record)->ResourceCount : -1;
    }

    engine::testing::World world;
    std::shared_ptr<VexaResourceLoaderComponent> loader;
    std::vector<Ref<engine::Image>> widgets;
    std::vector<std::string> calls;
};

// Bindings made in order, then the use count of each file.
struct BindingCase {
    std::string name;
    struct Bind {
        std::string Mark;
        int Widget;
        std::string File;
    };
    std::vector<Bind> binds;
    std::map<std::string, int> counts;
};

class ResourceLoaderBindings : public ResourceLoader, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(ResourceLoaderBindings, CountUsesPerFile) {
    for (const BindingCase::Bind& bind : GetParam().binds)
        loader->SpawnVexaResourceLoaderCacheData(bind.Mark, bind.File, widgets[static_cast<std::size_t>(bind.Widget)],
                                                 MakeSprite(bind.File));
    for (const auto& [file, count] : GetParam().counts)
        EXPECT_EQ(Count(file), count) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceLoaderBindings,
    ::testing::Values(
        BindingCase{"OneWidgetBoundTwiceToOneFile", {{"Form", 0, "a.png"}, {"Form", 0, "a.png"}}, {{"a.png", 1}}},
        BindingCase{
            "OneWidgetMovedToAnotherFile", {{"Form", 0, "a.png"}, {"Form", 0, "b.png"}}, {{"a.png", 0}, {"b.png", 1}}},
        BindingCase{"MovedBackAndForth",
                    {{"Form", 0, "a.png"}, {"Form", 0, "b.png"}, {"Form", 0, "a.png"}},
                    {{"a.png", 1}, {"b.png", 0}}},
        BindingCase{"TwoWidgetsShareAFile", {{"Form", 0, "a.png"}, {"Form", 1, "a.png"}}, {{"a.png", 2}}},
        BindingCase{"OneWidgetUnderTwoMarks", {{"Form", 0, "a.png"}, {"Shop", 0, "a.png"}}, {{"a.png", 2}}}),
    engine::testing::NameField());

// Bindings under several marks, one release by name, then what is left bound.
struct ReleaseCase {
    std::string name;
    std::string released;
    std::vector<std::string> remaining;
};

class ResourceLoaderRelease : public ResourceLoader, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ResourceLoaderRelease, MatchesTheWholeMarkName) {
    const std::vector<std::string> marks{"Form", "Form2", "MyForm"};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto sprite = MakeSprite(marks[i]);
        widgets[i]->SetSprite(sprite);
        loader->SpawnVexaResourceLoaderCacheData(marks[i], marks[i] + ".png", widgets[i], sprite);
    }
    const std::size_t inUse = ReferencePool::GetInfo<VexaResourceLoaderDependency>().UsingReferenceCount;

    loader->UnspawnCacheData(GetParam().released);

    std::vector<std::string> remaining;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const bool bound =
            loader->m_DependencyAssets.ContainsKey(VexaResourceLoaderComponent::MarkKey(marks[i], widgets[i]));
        EXPECT_EQ(Count(marks[i] + ".png"), bound ? 1 : 0) << marks[i];
        EXPECT_EQ(widgets[i]->sprite() != nullptr, bound) << marks[i];
        if (bound)
            remaining.push_back(marks[i]);
    }
    EXPECT_EQ(remaining, GetParam().remaining);
    const std::size_t released = marks.size() - remaining.size();
    const auto pool = ReferencePool::GetInfo<VexaResourceLoaderDependency>();
    EXPECT_EQ(pool.UsingReferenceCount, inUse - released);
    EXPECT_EQ(pool.UnusedReferenceCount, released);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResourceLoaderRelease,
                         ::testing::Values(ReleaseCase{"ExactName", "Form", {"Form2", "MyForm"}},
                                           ReleaseCase{"NameWithSuffix", "Form2", {"Form", "MyForm"}},
                                           ReleaseCase{
                                               "PartOfANameReleasesNothing", "orm", {"Form", "Form2", "MyForm"}},
                                           ReleaseCase{"UnknownName", "Shop", {"Form", "Form2", "MyForm"}},
                                           ReleaseCase{"EmptyName", "", {"Form", "Form2", "MyForm"}}),
                         engine::testing::NameField());

TEST_F(ResourceLoader, ReleaseByADigitDoesNotReachAWidgetWhoseIdHoldsIt) {
    loader->SpawnVexaResourceLoaderCacheData("Form", "a.png", widgets[0], MakeSprite("a"));
    const std::string id = std::to_string(widgets[0]->GetInstanceID());
    loader->UnspawnCacheData(id.substr(id.size() - 1));
    EXPECT_EQ(Count("a.png"), 1);
    loader->UnspawnCacheData("Form");
    EXPECT_EQ(Count("a.png"), 0);
    EXPECT_EQ(loader->m_DependencyAssets.Count(), 0u);
}

TEST_F(ResourceLoader, SuccessfulLoadShowsTheSpriteOnEveryTargetAndReportsTheRecord) {
    widgets[1]->SetEnabled(false);
    Wait("hero.png", {widgets[0], widgets[1]}, "Home");
    const auto sprite = MakeSprite("hero");

    loader->LoadFinish("hero.png", CallSuccess, sprite, false);

    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(widgets[i]->sprite(), sprite);
        EXPECT_TRUE(widgets[i]->enabled());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"1:hero.png:2"}));
    EXPECT_EQ(Count("hero.png"), 2);
    EXPECT_FALSE(loader->m_LoadingDataInfo.ContainsKey("hero.png"));
    EXPECT_EQ(ReferencePool::GetInfo<VexaResourceLoaderData>().UsingReferenceCount, 0u);
}

struct FinishCase {
    std::string name;
    std::string path;
    int status;
    bool withSprite;
    bool pre;
    std::vector<std::string> calls;
};

class ResourceLoaderFinish : public ResourceLoader, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(ResourceLoaderFinish, BindsNothingUnlessASpriteArrived) {
    Wait("hero.png", {widgets[0]}, "Home");
    const FinishCase& c = GetParam();

    loader->LoadFinish(c.path, c.status, c.withSprite ? MakeSprite("hero") : nullptr, c.pre);

    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(widgets[0]->sprite(), nullptr);
    EXPECT_EQ(loader->m_CacheDatas.Count(), 0u);
    EXPECT_EQ(loader->m_LoadingDataInfo.ContainsKey("hero.png"), c.path != "hero.png");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceLoaderFinish,
    ::testing::Values(FinishCase{"Failed", "hero.png", CallFailed, true, false, {"2:hero.png:none"}},
                      FinishCase{"NoSprite", "hero.png", CallSuccess, false, false, {"1:hero.png:none"}},
                      FinishCase{"PreDownload", "hero.png", CallSuccess, true, true, {"1:hero.png:none"}},
                      FinishCase{"NoWaitingLoad", "other.png", CallSuccess, true, false, {}},
                      FinishCase{"EmptyPath", "", CallSuccess, true, false, {}}),
    engine::testing::NameField());

TEST_F(ResourceLoader, CancelDropsOnlyAWaitingLoad) {
    Wait("waiting.png", {widgets[0]}, "Home");
    Wait("running.png", {widgets[1]}, "Home");
    (*loader->m_LoadingDataInfo.Find("running.png"))->IsLoading = true;

    loader->CancelLoad("waiting.png");
    loader->CancelLoad("running.png");
    loader->CancelLoad("unknown.png");

    EXPECT_FALSE(loader->m_LoadingDataInfo.ContainsKey("waiting.png"));
    EXPECT_TRUE(loader->m_LoadingDataInfo.ContainsKey("running.png"));
    EXPECT_EQ(ReferencePool::GetInfo<VexaResourceLoaderData>().UnusedReferenceCount, 1u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ResourceLoader, LoadRecordKeepsEachTargetOnceAndChainsCallbacks) {
    std::vector<std::string> order;
    auto load = VexaResourceLoaderData::Create("a.png", widgets[0],
                                               [&](int, const std::string&, const auto&) { order.push_back("first"); });
    load->AddTarget(widgets[0]);
    load->AddTarget(widgets[1]);
    load->AddTarget(nullptr);
    load->addCallFunc([&](int, const std::string&, const auto&) { order.push_back("second"); });
    load->m_Callfunc(CallSuccess, "a.png", nullptr);

    EXPECT_EQ(load->Targets.size(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ResourceLoader, UnusedRecordCanBeReleasedOnceTheIntervalHasPassed) {
    auto record = VexaResourceLoaderCacheData::Create("a.png");
    record->Spawn();
    world.RunFor(61.0f, 0.5f);
    EXPECT_FALSE(record->CanRelease(60.0f)) << "still in use";

    record->Unspawn();
    record->Unspawn();
    EXPECT_EQ(record->ResourceCount, 0);
    EXPECT_TRUE(record->CanRelease(60.0f));

    record->UpdateLastUseTime();
    world.RunFor(59.0f, 0.5f);
    EXPECT_FALSE(record->CanRelease(60.0f));
    world.RunFor(2.0f, 0.5f);
    EXPECT_TRUE(record->CanRelease(60.0f));
}

TEST_F(ResourceLoader, MaskGoesOnWidgetsOnceAndOpacityOnlyWhereTheMaterialHasIt) {
    auto mask = std::make_shared<engine::Material>("UI/Mask");
    loader->CheckMask(widgets[0]);
    EXPECT_FALSE(widgets[0]->hasOwnMaterial()) << "no mask material yet";

    loader->m_DefaultMaskMaterial = mask;
    loader->CheckMask(widgets[0]);
    EXPECT_EQ(widgets[0]->material(), mask);
    Ref<engine::SpriteRenderer> renderer =
        engine::GameObject::Create("Renderer")->AddComponent<engine::SpriteRenderer>();
    loader->CheckMask(renderer);
    EXPECT_EQ(renderer->sharedMaterial(), mask);
    Ref<engine::GameObject> player = engine::GameObject::Create("Player");
    Ref<engine::SpriteRenderer> playerRenderer = player->AddComponent<engine::SpriteRenderer>();
    loader->CheckMask(player);
    EXPECT_EQ(playerRenderer->sharedMaterial(), mask);
    EXPECT_FALSE(loader->TrySetMaskMaterialToComponent<engine::SpriteRenderer>(player)) << "already masked";

    loader->SetMaskOpacity(0.5f);
    EXPECT_FALSE(mask->HasProperty("_Opacity"));
    mask->SetFloat("_Opacity", 1.0f);
    loader->SetMaskOpacity(0.25f);
    EXPECT_FLOAT_EQ(mask->GetFloat("_Opacity"), 0.25f);
}

} // namespace
