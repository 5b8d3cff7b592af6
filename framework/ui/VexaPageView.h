#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}

// A horizontal pager over a small ring of page views as wide as itself: a view that leaves one side moves to the
// other and is asked to show its new page. It does not loop: it never moves before the first page or past the
// last. After a release the page nearest the middle glides back into the middle, easing out.
class VexaPageView : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using OnItemRender = std::function<void(int pageIndex, const engine::Ref<engine::RectTransform>& view)>;

    VexaPageView() = default;
    VexaPageView(const VexaPageView& other)
        : engine::Behaviour(other), onItemRender(other.onItemRender), onInitViewPage(other.onInitViewPage),
          m_Items(other.m_Items), TotalPageNum(other.TotalPageNum), m_PivotX(other.m_PivotX) {}

    int PageIndex() const { return mCachePageIndex; }
    void SetPageIndex(int index) { mCachePageIndex = index; }
    bool AutoMoving() const { return m_AutoMoving; }
    int CenterPageId() const { return m_CenterPageId; }
    int LeftPageId() const { return m_LeftPageId; }
    int LeftPageIndex() const { return m_LeftPageIndex; }

    void MoveItem(const engine::Vector2& offset);
    // Starts the glide that brings the middle page (moved by targetOffset pages) into the middle.
    void AutoMove(int targetOffset);
    void ReadyStartToCenter();
    void AddPointer(const engine::Vector2& delta);
    // One page forward / back by a replayed swipe; nothing on the last / first page.
    void OnUpPage();
    void OnDownPage();

    int LoopPageId(int pageId) const;
    int LoopPageIndex(int pageIndex) const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    OnItemRender onItemRender;
    std::function<void()> onInitViewPage;
    std::vector<engine::Ref<engine::RectTransform>> m_Items;
    int TotalPageNum = 0;
    float m_PivotX = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    float LocalX(int slot) const;
    void Swipe(float sign);
    // Cuts a drag so the middle view never passes the middle before the first page or after the last.
    float ClampAtEnds(float dx) const;
    void GlideStep();

    bool m_Gliding = false;

    std::vector<std::pair<int, float>> m_LastMove;
    bool m_AutoMoving = false;
    int mCachePageIndex = 0;
    int m_CenterPageId = 0;
    int m_LeftPageId = 0;
    int m_LeftPageIndex = 0;
    float mRectWidth = 0.0f;
    engine::Vector3 mStartPos{};

    float m_GlideDistance = 0.0f;
    float m_GlideDuration = 0.0f;
    float m_GlideEnd = 0.0f;
    float m_GlideLast = 0.0f;
    int m_GlideTarget = 0;
};
