#include "framework/ui/VexaPageViewEx.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

void VexaPageViewEx::Init() {
    rect = GetComponent<engine::ScrollRect>();
    posList.clear();
    if (rect && rect->content()) {
        const float contentWidth = rect->content()->rect().width;
        const float viewWidth = GetComponent<engine::RectTransform>()->rect().width;
        const int children = rect->content()->childCount();
        posList.push_back(0.0f);
        for (int i = 1; i < children - 1; ++i)
            posList.push_back(contentWidth > viewWidth ? viewWidth * static_cast<float>(i) / (contentWidth - viewWidth)
                                                       : 0.0f);
        if (children >= 2)
            posList.push_back(1.0f);
    }
    engine::Log::Info("子预制数量：" + std::to_string(posList.size()));
    mInit = true;
}

void VexaPageViewEx::pageTo(int index) {
    if (index < 0 || index >= GetPageCount() || !rect) {
        engine::Log::Warning("页码不存在");
        return;
    }
    rect->SetHorizontalNormalizedPosition(posList[static_cast<std::size_t>(index)]);
    SetPageIndex(index);
}

void VexaPageViewEx::SetPageIndex(int index) {
    if (index == currentPageIndex)
        return;
    currentPageIndex = index;
    if (OnPageChanged)
        OnPageChanged(index);
}

void VexaPageViewEx::Update() {
    if (!mInit || isDrag || stopMove || !rect)
        return;
    startTime += engine::Time::DeltaTime();
    const float t = startTime * smooting;
    const float position = rect->horizontalNormalizedPosition();
    rect->SetHorizontalNormalizedPosition(position + std::clamp(t, 0.0f, 1.0f) * (targethorizontal - position));
    if (t >= 1.0f)
        stopMove = true;
}

void VexaPageViewEx::OnBeginDrag(engine::PointerEventData&) {
    isDrag = true;
    if (rect)
        startDragHorizontal = rect->horizontalNormalizedPosition();
}

int VexaPageViewEx::NearestPage(float value) const {
    int best = 0;
    for (int i = 1; i < GetPageCount(); ++i)
        if (std::fabs(posList[static_cast<std::size_t>(i)] - value) <
            std::fabs(posList[static_cast<std::size_t>(best)] - value))
            best = i;
    return best;
}

void VexaPageViewEx::OnEndDrag(engine::PointerEventData&) {
    if (rect && !posList.empty()) {
        const float position = rect->horizontalNormalizedPosition();
        const float aim = std::clamp(position + (position - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
        // The page is both below the position count and below mChildCount, so it always names a real page.
        const int page = NearestPage(aim);
        if (page < mChildCount) {
            SetPageIndex(page);
            targethorizontal = posList[static_cast<std::size_t>(page)];
        } else {
            engine::Log::Warning("由于目标页码和子预制数量不匹配，不做操作：" + std::to_string(page) +
                                 "---子预制数量：" + std::to_string(mChildCount));
        }
    }
    isDrag = false;
    startTime = 0.0f;
    stopMove = false;
}

void VexaPageViewEx::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("rect", rect);
}
