#include "framework/ui/VexaEventComponents.h"

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ref;

class VexaEventComponentsTest : public ui_test::UiTest {
protected:
    VexaEventComponentsTest() { canvas = MakeCanvas("Canvas"); }

    Ref<engine::Canvas> canvas;
    engine::PointerEventData pointer;
};

TEST_F(VexaEventComponentsTest, TheEventButtonHandsOnPointerDataWhileInteractableAndDragsAlways) {
    auto button =
        MakeImage("Button", canvas->gameObject(), {0, 0, 100, 100})->gameObject()->AddComponent<EventButton>();
    std::vector<std::string> seen;
    button->onPointDownWithEventData = [&seen](engine::PointerEventData&) { seen.push_back("down"); };
    button->onPointUpWithEventData = [&seen](engine::PointerEventData&) { seen.push_back("up"); };
    button->onDragWithEventData = [&seen](engine::PointerEventData&) { seen.push_back("drag"); };
    button->OnPointerDown(pointer);
    button->OnDrag(pointer);
    button->OnPointerUp(pointer);
    button->SetInteractable(false);
    button->OnPointerDown(pointer);
    button->OnDrag(pointer);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "up", "drag"}));
    EXPECT_EQ(button->SoundID, -1);
}

TEST_F(VexaEventComponentsTest, TheCustomHandlerForwardsEachEventThroughTheEventSystem) {
    auto target = MakeImage("Target", canvas->gameObject(), {0, 0, 100, 100})->gameObject();
    auto handler = target->AddComponent<VexaCustomEventHandler>();
    std::vector<std::string> seen;
    handler->ActionPointerDown = [&seen](engine::PointerEventData&) { seen.push_back("down"); };
    handler->ActionPointerUp = [&seen](engine::PointerEventData&) { seen.push_back("up"); };
    handler->ActionPointerClick = [&seen](engine::PointerEventData&) { seen.push_back("click"); };
    events->Click({50, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(VexaEventComponentsTest, TheAlphaButtonSetsItsImagesHitThresholdWhenItStarts) {
    auto image = MakeImage("Shape", canvas->gameObject(), {0, 0, 100, 100});
    image->gameObject()->AddComponent<VexaUIAlphaButton>();
    Step();
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold(), 0.5f);
}

} // namespace
