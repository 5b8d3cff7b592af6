#pragma once

#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ui_test {

// A headless world with an empty scene and an event system; the screen is 1080 x 1920 pixels.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine::Scene::Reset();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    ~UiTest() override { engine::Scene::Reset(); }

    void Step(float delta = 1.0f / 60.0f) { world.Step(delta); }

    // A root canvas drawn onto the screen (or nested under parent), with a raycaster.
    static engine::Ref<engine::Canvas> MakeCanvas(std::string name, int sortingOrder = 0,
                                                  const engine::Ref<engine::GameObject>& parent = {},
                                                  bool overrideSorting = false) {
        engine::Ref<engine::GameObject> object =
            engine::GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
        engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
        if (parent)
            Stretch(rect);
        engine::Ref<engine::Canvas> canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->SetOverrideSorting(overrideSorting);
        object->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    // A UI object covering (x, y, width, height) of its parent's rectangle, measured from the parent's lower-left
    // corner; under a root canvas at scale 1 these are screen pixels.
    static engine::Ref<engine::RectTransform> MakeRect(std::string name, const engine::Ref<engine::GameObject>& parent,
                                                       const engine::Rect& area) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name), parent->transform());
        engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({area.x, area.y});
        rect->SetSizeDelta({area.width, area.height});
        return rect;
    }

    static engine::Ref<engine::Image> MakeImage(std::string name, const engine::Ref<engine::GameObject>& parent,
                                                const engine::Rect& area) {
        return MakeRect(std::move(name), parent, area)->gameObject()->AddComponent<engine::Image>();
    }

    static void Stretch(const engine::Ref<engine::RectTransform>& rect) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }

    // The name of the object the event system finds first at the point, or "" for none.
    std::string TopAt(const engine::Vector2& point) const {
        engine::PointerEventData data;
        data.position = point;
        std::vector<engine::RaycastResult> results;
        engine::Canvas::ForceUpdateCanvases();
        events->RaycastAll(data, results);
        return results.empty() ? std::string() : results.front().gameObject->name();
    }

    engine::testing::World world;
    engine::Ref<engine::EventSystem> events;
};

} // namespace ui_test
