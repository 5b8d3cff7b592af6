/*
 * Lets picture tests drive asset loading by hand and check whether the uses taken of an asset are
 * given back. A load started by the code under test is only queued; it stays pending until the
 * test answers it with success or failure, and a success takes one use of the pooled asset. From
 * there a use either goes back directly or is held by a widget's binding, which gives it up when
 * the widget is bound again or its form is unspawned. The fixture registers the fake with the game
 * entry and builds the images, renderers, sprites and atlases a test needs.
 */
#pragma once

#include "engine/appfw/ResourceComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace picture_test {

// A resource manager that answers loads only when the test says so and counts the uses of each pooled asset,
// with the binding members kept as the contract describes them.
class FakeResources final : public engine::appfw::ResourceComponent {
public:
    struct Pooled {
        engine::appfw::Asset Target;
        int Uses = 0;
        // Names of other assets that gain and lose a use together with this one. They must not
        // form a cycle, since the counting follows them recursively without a stop.
        std::vector<std::string> Dependencies;
    };
    struct Binding {
        std::string FromName;
        std::string AssetName;
    };

    // Puts an asset into the pool without a use, as if an earlier load had been given back.
    void Pool(const std::string& assetName, engine::appfw::Asset asset, std::vector<std::string> dependencies = {}) {
        // Overwrites an entry of the same name and starts its count at zero, so this belongs
        // before the first use of a name.
        m_Pool[assetName] = Pooled{std::move(asset), 0, std::move(dependencies)};
    }

    // Answers every pending request for the name with the asset; the asset is pooled and each answer takes a use.
    void Complete(const std::string& assetName, const engine::appfw::Asset& asset,
                  std::vector<std::string> dependencies = {}) {
        // An asset already pooled wins over the arguments: the callbacks get the pooled target,
        // and the dependencies given here are ignored. With no request pending, the call only
        // pools the asset at zero uses.
        if (!m_Pool.count(assetName))
            Pool(assetName, asset, std::move(dependencies));
        // The matching requests leave the queue before the first callback runs, so a callback that
        // loads the same name again queues a new pending request and does not disturb this loop.
        for (Request& request : TakeRequests(assetName)) {
            // Counted before the callback, so a callback that gives the asset back at once finds a
            // use to return.
            TakeUse(assetName);
            if (request.Callbacks.LoadAssetSuccess)
                request.Callbacks.LoadAssetSuccess(assetName, m_Pool[assetName].Target, 0.0f, request.UserData);
        }
    }
    // Answers only the oldest pending request for the name.
    void CompleteFirst(const std::string& assetName, const engine::appfw::Asset& asset) {
        if (!m_Pool.count(assetName))
            Pool(assetName, asset);
        auto found = std::find_if(m_Requests.begin(), m_Requests.end(),
                                  [&](const Request& request) { return request.AssetName == assetName; });
        // A fatal assertion leaves this function, which keeps the end iterator from being
        // dereferenced below; the calling test goes on.
        ASSERT_NE(found, m_Requests.end()) << assetName;
        // Copied because the erase destroys the queued element, and erased before the callback
        // because that may queue further loads.
        Request request = *found;
        m_Requests.erase(found);
        TakeUse(assetName);
        request.Callbacks.LoadAssetSuccess(assetName, m_Pool[assetName].Target, 0.0f, request.UserData);
    }
    // A failure pools nothing and takes no use.
    void Fail(const std::string& assetName, const std::string& message) {
        for (Request& request : TakeRequests(assetName))
            if (request.Callbacks.LoadAssetFailure)
                request.Callbacks.LoadAssetFailure(assetName, engine::appfw::LoadResourceStatus::NotExist, message,
                                                   request.UserData);
    }

    int Loads(const std::string& assetName) const {
        auto found = m_Loads.find(assetName);
        return found == m_Loads.end() ? 0 : found->second;
    }
    // Zero stands both for a name that was never pooled and for one whose uses have all gone back.
    int Uses(const std::string& assetName) const {
        auto found = m_Pool.find(assetName);
        return found == m_Pool.end() ? 0 : found->second.Uses;
    }
    std::size_t Pending() const { return m_Requests.size(); }
    std::size_t Bindings() const { return m_Bindings.size(); }
    // The pointer refers into the binding map and is good only until that binding is erased.
    const Binding* BindingOf(const engine::Ref<engine::Object>& widget) const {
        auto found = m_Bindings.find(widget.Identity());
        return found == m_Bindings.end() ? nullptr : &found->second;
    }
    engine::appfw::AssetKind LastKind() const { return m_LastKind; }

    // Finds the entry by the asset itself, as the caller passes no name, and returns one use of
    // the first match.
    void UnloadAsset(const engine::appfw::Asset& asset) override {
        for (auto& [name, pooled] : m_Pool)
            if (pooled.Target == asset) {
                ReturnUse(name);
                return;
            }
        ADD_FAILURE() << "gave back an asset that is not pooled";
    }

    engine::appfw::Asset SpawnAssetObjectTarget(const std::string& formName,
                                                const engine::Ref<engine::Object>& dependencyObj,
                                                const std::string& assetName) override {
        auto found = m_Pool.find(assetName);
        if (found == m_Pool.end())
            return nullptr;
        // The new use is taken before Bind returns the old one. When a widget is bound again to
        // the same asset, the count goes 1, 2, 1 and does not touch zero in between.
        TakeUse(assetName);
        Bind(formName, dependencyObj, assetName);
        return found->second.Target;
    }

    void AddAssetDependencyResource(const std::string& formName, const engine::Ref<engine::Object>& dependencyObj,
                                    const std::string& assetName,
                                    const std::shared_ptr<engine::appfw::AssetObject>& dependencyResource) override {
        EXPECT_FALSE(dependencyResource);
        // No use is taken here: the one taken when the load was answered passes to the binding.
        // After one completed load and this call the count is still 1, and unspawning the form
        // brings it to 0.
        if (m_Pool.count(assetName))
            Bind(formName, dependencyObj, assetName);
    }

    void UnspawnAssetObject(const std::string& formName) override {
        ++Unspawns;
        for (auto it = m_Bindings.begin(); it != m_Bindings.end();) {
            if (it->second.FromName == formName) {
                ReturnUse(it->second.AssetName);
                it = m_Bindings.erase(it);
            } else {
                ++it;
            }
        }
    }

    int Unspawns = 0;

protected:
    // Only records the request, so no callback runs inside the load call itself.
    void LoadAssetCore(const std::string& assetName, engine::appfw::AssetKind assetKind,
                       const engine::appfw::LoadAssetCallbacks& callbacks, const std::any& userData,
                       int priority) override {
        (void)priority;
        ++m_Loads[assetName];
        m_LastKind = assetKind;
        m_Requests.push_back(Request{assetName, callbacks, userData});
    }

private:
    struct Request {
        std::string AssetName;
        engine::appfw::LoadAssetCallbacks Callbacks;
        std::any UserData;
    };

    std::vector<Request> TakeRequests(const std::string& assetName) {
        std::vector<Request> taken;
        for (auto it = m_Requests.begin(); it != m_Requests.end();) {
            if (it->AssetName == assetName) {
                taken.push_back(*it);
                it = m_Requests.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }

    void TakeUse(const std::string& assetName) {
        // The reference stays valid through the recursion because inserting into a std::map does
        // not move its elements.
        Pooled& pooled = m_Pool[assetName];
        ++pooled.Uses;
        for (const std::string& dependency : pooled.Dependencies)
            TakeUse(dependency);
    }
    void ReturnUse(const std::string& assetName) {
        Pooled& pooled = m_Pool[assetName];
        EXPECT_GT(pooled.Uses, 0) << assetName << " given back more often than taken";
        --pooled.Uses;
        for (const std::string& dependency : pooled.Dependencies)
            ReturnUse(dependency);
    }

    // Keeps at most one binding for a widget. Rebinding returns the use of the old asset and swaps
    // the name, while the form name of the first binding stays, so it is that form's unspawn that
    // ends it.
    void Bind(const std::string& formName, const engine::Ref<engine::Object>& widget, const std::string& assetName) {
        auto found = m_Bindings.find(widget.Identity());
        if (found != m_Bindings.end()) {
            ReturnUse(found->second.AssetName);
            found->second.AssetName = assetName;
            return;
        }
        m_Bindings.emplace(widget.Identity(), Binding{formName, assetName});
    }

    std::map<std::string, Pooled> m_Pool;
    std::map<std::string, int> m_Loads;
    // Keyed by the object's address, which does not keep the widget alive.
    std::map<const engine::Object*, Binding> m_Bindings;
    std::vector<Request> m_Requests;
    engine::appfw::AssetKind m_LastKind = engine::appfw::AssetKind::Auto;
};

// A world with the fake as the registry's resource component and empty picture caches.
class PictureTest : public ::testing::Test {
protected:
    PictureTest() {
        // The caches are reached through static calls, so they are emptied on the way in and out
        // to keep one test's pictures from the next.
        UIUtils::CleanCache();
        resources = std::make_shared<FakeResources>();
        VexaGameEntryBase::SetResource(resources);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    }
    ~PictureTest() override {
        // Done while the fake is still registered; after the next line there is no resource
        // component to give assets back to.
        UIUtils::CleanCache();
        VexaGameEntryBase::SetResource(nullptr);
    }

    // An image on the canvas.
    engine::Ref<engine::Image> MakeImage(const std::string& name) const {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name, canvas);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::Image>();
    }
    static engine::Ref<engine::SpriteRenderer> MakeRenderer(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    }
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int width = 64, int height = 32,
                                                      float pixelsPerUnit = 100.0f) {
        // The name goes on the texture. The sprite's rect covers all of it, 64 by 32 pixels by
        // default, with the pivot at the centre.
        auto texture = std::make_shared<engine::Texture2D>(width, height);
        texture->SetName(name);
        return engine::Sprite::Create(texture,
                                      engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)),
                                      engine::Vector2(0.5f, 0.5f), pixelsPerUnit);
    }
    static std::shared_ptr<engine::SpriteAtlas> MakeAtlas(const std::string& name,
                                                          const std::vector<std::string>& sprites) {
        auto atlas = std::make_shared<engine::SpriteAtlas>(name);
        for (const std::string& sprite : sprites)
            atlas->Add(MakeSprite(sprite));
        return atlas;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::World world;
    std::shared_ptr<FakeResources> resources;
    engine::Ref<engine::RectTransform> canvas;
};

} // namespace picture_test
