#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

// Pages a horizontal scroll view whose content holds one child per page: a release picks the page nearest to
// where the throw would carry the view and eases the horizontal normalised position to it.
class VexaPageViewEx : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    VexaPageViewEx() = default;
    VexaPageViewEx(const VexaPageViewEx& other)
        : engine::Behaviour(other), OnPageChanged(other.OnPageChanged), smooting(other.smooting),
          sensitivity(other.sensitivity), mChildCount(other.mChildCount) {}

    // Builds the page positions from the content's children; must run before the pager eases.
    void Init();
    // Jumps to a page at once; an index outside the pages only logs a warning.
    void pageTo(int index);
    void SetPageIndex(int index);
    int GetPageCount() const { return static_cast<int>(posList.size()); }
    int CurrentPage() const { return currentPageIndex; }
    float TargetHorizontal() const { return targethorizontal; }
    bool IsEasing() const { return !stopMove; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    std::function<void(int)> OnPageChanged;
    float smooting = 4.0f;
    float sensitivity = 0.0f;
    // Number of pages a release may land on.
    int mChildCount = 0;

protected:
    void Update() override;
    void OnDisable() override { mInit = false; }

private:
    // Index of the page position nearest to value; the lower index wins a tie.
    int NearestPage(float value) const;

    engine::Ref<engine::ScrollRect> rect;
    float targethorizontal = 0.0f;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    bool stopMove = true;
    float startTime = 0.0f;
    float startDragHorizontal = 0.0f;
    bool mInit = false;
};
