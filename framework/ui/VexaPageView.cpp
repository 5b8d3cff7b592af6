/*
 * Shows a row of pages with a set of reused views: one that leaves on one side is put on the other
 * and rendered with the page due there. Drags, swipes and glides all go through MoveItem, which
 * keeps the left view, left page and middle page in step. Start must have set the width and
 * positions first. Releasing the pointer starts a glide toward x 0, which Update advances while
 * m_Gliding is set; clearing m_AutoMoving cancels it.
 */
#include "framework/ui/VexaPageView.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr std::size_t kMaxMoves = 5;
constexpr float kSecondsPerWidth = 0.3f;
// A recorded left swipe, one movement per drag event; the sum carries a page of up to 1385 units.
constexpr std::array<float, 10> kSwipe = {-13.0f, -49.8f,  -93.1f,  -67.1f, -93.1f,
                                          -86.6f, -101.7f, -108.2f, -49.8f, -30.3f};
constexpr float kSwipeRelease = -6.5f;

int Wrap(int value, int total) {
    if (total <= 0)
        return 0;
    // The remainder keeps the sign of the value: -1 % 5 is -1, which becomes 4.
    const int r = value % total;
    return r < 0 ? r + total : r;
}
} // namespace

int VexaPageView::LoopPageId(int pageId) const {
    return Wrap(pageId, static_cast<int>(m_Items.size()));
}

int VexaPageView::LoopPageIndex(int pageIndex) const {
    return Wrap(pageIndex, TotalPageNum);
}

float VexaPageView::LocalX(int slot) const {
    return m_Items[static_cast<std::size_t>(slot)]->localPosition().x;
}

void VexaPageView::Start() {
    auto rect = GetComponent<engine::RectTransform>();
    mRectWidth = rect ? rect->rect().width : 0.0f;
    // Runs before the views are placed, so views added to m_Items here are laid out too.
    if (onInitViewPage)
        onInitViewPage();
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        engine::Vector3 position = m_Items[i]->localPosition();
        position.x = mRectWidth * static_cast<float>(i);
        m_Items[i]->SetLocalPosition(position);
    }
}

void VexaPageView::MoveItem(const engine::Vector2& offset) {
    const int n = static_cast<int>(m_Items.size());
    if (n == 0)
        return;
    const float width = mRectWidth;
    const float threshold = width * m_PivotX;
    const bool right = offset.x >= 0.0f;
    // Each wrap moves one view across, so a walk visits at most n views plus n wraps.
    int k = right ? n - 1 : 0;
    for (int guard = 0; guard < 4 * n && k >= 0 && k < n; ++guard) {
        const int slot = LoopPageId(m_LeftPageId + k);
        const engine::Ref<engine::RectTransform>& view = m_Items[static_cast<std::size_t>(slot)];
        engine::Vector3 position = view->localPosition();
        position.x += offset.x;
        view->SetLocalPosition(position);
        if (!right && view->offsetMax().x < -threshold) {
            engine::Vector3 after = m_Items[static_cast<std::size_t>(LoopPageId(m_LeftPageId - 1))]->localPosition();
            after.x += width;
            view->SetLocalPosition(after);
            m_LeftPageId = LoopPageId(m_LeftPageId + 1);
            // With 5 views and 8 pages, a left page of 7 shows 7, 0, 1, 2, 3. After the wrap the
            // left page is 0 and the moved view gets page 4.
            m_LeftPageIndex = LoopPageIndex(m_LeftPageIndex + 1);
            if (onItemRender)
                onItemRender(LoopPageIndex(m_LeftPageIndex + n - 1), view);
            // k stays the same, because the neighbouring view now holds this place counted from
            // the left.
            continue;
        }
        if (right && view->offsetMin().x > threshold) {
            engine::Vector3 before = m_Items[static_cast<std::size_t>(m_LeftPageId)]->localPosition();
            before.x -= width;
            view->SetLocalPosition(before);
            m_LeftPageId = LoopPageId(m_LeftPageId - 1);
            m_LeftPageIndex = LoopPageIndex(m_LeftPageIndex - 1);
            if (onItemRender)
                onItemRender(m_LeftPageIndex, view);
            continue;
        }
        const int page = LoopPageIndex(m_LeftPageIndex + k);
        // A view becomes the middle one when it comes within the threshold of x 0. Comparing with
        // the cached page makes this render happen on a change of page, not on each movement.
        if (page != mCachePageIndex && std::fabs(view->localPosition().x) < threshold) {
            mCachePageIndex = page;
            m_CenterPageId = slot;
            if (onItemRender)
                onItemRender(page, view);
        }
        k += right ? -1 : 1;
    }
}

void VexaPageView::AddPointer(const engine::Vector2& delta) {
    const int frame = engine::Time::FrameCount();
    // Only the first movement of a frame is kept.
    if (m_LastMove.empty() || m_LastMove.back().first != frame)
        m_LastMove.emplace_back(frame, delta.x);
    while (m_LastMove.size() > kMaxMoves)
        m_LastMove.erase(m_LastMove.begin());
}

void VexaPageView::AutoMove(int targetOffset) {
    if (m_AutoMoving || m_Items.empty() || mRectWidth <= 0.0f)
        return;
    m_AutoMoving = true;
    m_Gliding = true;
    // With a width of 1000, the middle view at -300 and an offset of 0, the distance is 300 and
    // the glide lasts 0.09 s.
    m_GlideDistance = -LocalX(m_CenterPageId) - mRectWidth * static_cast<float>(targetOffset);
    m_GlideDuration = std::fabs(m_GlideDistance) / mRectWidth * kSecondsPerWidth;
    m_GlideEnd = engine::Time::ScaledTime() + m_GlideDuration;
    m_GlideLast = 0.0f;
    m_GlideTarget = LoopPageIndex(mCachePageIndex + targetOffset);
    GlideStep();
}

void VexaPageView::GlideStep() {
    const float now = engine::Time::ScaledTime();
    // This test comes before the division below, so a glide of zero length ends here and never
    // divides by a zero duration.
    if (now >= m_GlideEnd || !m_AutoMoving) {
        // Removes the remaining error, but only if the target page is in the middle; a cancelled
        // glide leaves the views where they are.
        if (mCachePageIndex == m_GlideTarget && m_AutoMoving)
            MoveItem({-LocalX(m_CenterPageId), 0.0f});
        m_AutoMoving = false;
        m_Gliding = false;
        return;
    }
    const float r = (m_GlideEnd - now) / m_GlideDuration;
    // Fast at first, then slowing: at half time r is 0.5 and three quarters of the distance is
    // covered.
    const float p = std::clamp(1.0f - r * r, 0.0f, 1.0f);
    const float position = m_GlideDistance * p;
    // MoveItem takes increments, so the part already covered is subtracted.
    MoveItem({position - m_GlideLast, 0.0f});
    m_GlideLast = position;
}

void VexaPageView::Update() {
    if (m_Gliding)
        GlideStep();
}

void VexaPageView::ReadyStartToCenter() {
    m_LastMove.clear();
    AutoMove(0);
}

float VexaPageView::ClampAtEnds(float dx) const {
    if (m_Items.empty() || TotalPageNum < 1)
        return dx;
    // Page p sits (p - middle page) widths right of the middle view.
    const float centre = LocalX(m_CenterPageId);
    // With a width of 1000, three pages, page 1 in the middle and its view at -200, the row may
    // move 1200 right or 800 left before an end page reaches x 0.
    const float maxRight = static_cast<float>(mCachePageIndex) * mRectWidth - centre;
    const float maxLeft = -(static_cast<float>(TotalPageNum - 1 - mCachePageIndex) * mRectWidth + centre);
    // Both limits include 0, so a row already past its end is not pushed back by the clamp.
    return std::max(std::min(dx, std::max(maxRight, 0.0f)), std::min(maxLeft, 0.0f));
}

void VexaPageView::Swipe(float sign) {
    if (TotalPageNum < 2)
        return;
    if ((sign < 0.0f && mCachePageIndex >= TotalPageNum - 1) || (sign > 0.0f && mCachePageIndex <= 0))
        return;
    // The recorded values point left, so a sign of -1 keeps their direction and 1 mirrors them.
    // The whole swipe is applied within this call; only the centring glide takes time.
    for (float x : kSwipe) {
        const engine::Vector2 delta{ClampAtEnds(sign * -x), 0.0f};
        AddPointer(delta);
        MoveItem(delta);
    }
    AddPointer({sign * -kSwipeRelease, 0.0f});
    ReadyStartToCenter();
}

// Moves the row left, toward the higher page index; on the last page nothing happens.
void VexaPageView::OnUpPage() {
    Swipe(-1.0f);
}

void VexaPageView::OnDownPage() {
    Swipe(1.0f);
}

void VexaPageView::OnPointerDown(engine::PointerEventData&) {
    if (TotalPageNum < 2)
        return;
    // The next GlideStep sees this and stops, so the row stays under the finger.
    m_AutoMoving = false;
}

void VexaPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (TotalPageNum < 2)
        return;
    m_AutoMoving = false;
    mStartPos = {eventData.position.x, eventData.position.y, 0.0f};
}

void VexaPageView::OnDrag(engine::PointerEventData& eventData) {
    if (TotalPageNum < 2)
        return;
    const float travel = eventData.position.x - mStartPos.x;
    // On the first page a pointer at or right of its start moves nothing, and likewise on the last
    // page at or left of it.
    if ((mCachePageIndex == 0 && travel >= 0.0f) || (mCachePageIndex == TotalPageNum - 1 && travel <= 0.0f))
        return;
    const engine::Vector2 delta{ClampAtEnds(eventData.delta.x), eventData.delta.y};
    AddPointer(delta);
    MoveItem(delta);
    m_AutoMoving = false;
}

void VexaPageView::OnPointerUp(engine::PointerEventData& eventData) {
    // Pointer up and end of drag can both finish one gesture; a glide started by one is not
    // restarted by the other while it runs.
    if (TotalPageNum < 2 || m_AutoMoving)
        return;
    AddPointer(eventData.delta);
    ReadyStartToCenter();
}

void VexaPageView::OnEndDrag(engine::PointerEventData& eventData) {
    if (TotalPageNum < 2)
        return;
    if (!m_AutoMoving) {
        AddPointer(eventData.delta);
        ReadyStartToCenter();
    }
    mStartPos = {};
}

void VexaPageView::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("m_Items", m_Items);
}
