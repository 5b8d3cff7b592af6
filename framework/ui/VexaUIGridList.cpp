/*
 * Shows a long list through a fixed pool of item views. Init fixes the grid and the pool size and
 * subscribes to the scroll view; InitList or Refresh then sizes the content and binds the first
 * window of data indices; after that each scroll event may move the window and rebind views. Init
 * has to run before either of them, because it finds the content object and the item template. The
 * map from data index to view is the shared state: binding fills it and scrolling reads it to see
 * which views can be reused.
 */
#include "framework/ui/VexaUIGridList.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Rounds up for counts from zero: 10 items in lines of 4 give (10 + 3) / 4 = 3. A divisor of zero
// or less gives 0 instead of a division by zero.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

void VexaUIVertical::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUIVertical>("VexaUIVertical");
}

void VexaUIHorizontal::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUIHorizontal>("VexaUIHorizontal");
}

void VexaUIGridList::Init(int width, int heigh, int column, int row) {
    itemWidth = width;
    itemHeight = heigh;
    columnCount = column;
    rowCount = row;
    InitData();
}

void VexaUIGridList::InitData() {
    // The two spare lines go to the larger count, or to the columns on a tie, and are written back
    // into the public fields. 4 columns and 6 rows become 4 by 8, a pool of 32 views.
    if (columnCount < rowCount)
        rowCount += 2;
    else
        columnCount += 2;
    m_createCount = columnCount * rowCount;
    if (m_createCount < 1) {
        engine::Log::Error("横纵不能为0！");
        return;
    }
    scrollRect = GetComponent<engine::ScrollRect>();
    if (scrollRect) {
        // Drops the listener of an earlier call, so that initialising again does not handle each
        // scroll event twice.
        if (m_listener)
            scrollRect->onValueChanged().RemoveListener(m_listener);
        const engine::Ref<VexaUIGridList> self(this);
        m_listener = engine::UIEvent<engine::Vector2>::Listener([self](engine::Vector2 value) {
            if (self)
                self->OnValueChange(value);
        });
        scrollRect->onValueChanged().AddListener(m_listener);
    }
    if (m_vertical)
        m_rectWidth = columnCount * itemWidth;
    else
        m_rectHeigh = rowCount * itemHeight;
    if (const auto content = transform()->Find("Viewport/Content")) {
        itemParent = content->gameObject()->GetComponent<engine::RectTransform>();
        // GetPos puts index 0 at the origin and runs right and towards negative y, which needs the
        // content's pivot at its top left corner.
        if (itemParent)
            itemParent->SetPivot({0.0f, 1.0f});
    }
    if (const auto item = transform()->Find("Viewport/item")) {
        // The template sits beside the content, not in it, so it never counts as one of the pooled
        // children. It stays hidden, and ShowListCount switches the copies on.
        itemObj = item;
        item->gameObject()->SetActive(false);
        if (const auto rect = item->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({0.0f, 1.0f});
            rect->SetPivot({0.0f, 1.0f});
        }
    }
    // Measured only here. GetStartIndex subtracts it from the content size to tell when the list
    // has reached its end.
    if (const auto own = GetComponent<engine::RectTransform>())
        m_maskSize = own->rect().size();
}

// Belongs after Init, which sets the size across the scroll direction without gaps, and before
// InitList or Refresh, which use the gaps for the content size and the item positions.
void VexaUIGridList::SetOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
    if (m_vertical)
        m_rectWidth = (columnCount - 1) * (x + itemWidth);
    else
        m_rectHeigh = (rowCount - 1) * (y + itemHeight);
}

// Only the size along the scroll direction follows the count. With 3 lines of height 100 and a gap
// of 10 it is 300 + 20 = 320; with no lines the formula gives -10, which the clamp turns into 0.
void VexaUIGridList::SizeContent() {
    if (m_vertical) {
        m_lineSum = CeilDiv(m_listCount, columnCount);
        m_rectHeigh = std::max(0, itemHeight * m_lineSum + offsetY * (m_lineSum - 1));
    } else {
        m_lineSum = CeilDiv(m_listCount, rowCount);
        m_rectWidth = std::max(0, itemWidth * m_lineSum + offsetX * (m_lineSum - 1));
    }
    if (itemParent)
        itemParent->SetSizeDelta({static_cast<float>(m_rectWidth), static_cast<float>(m_rectHeigh)});
}

void VexaUIGridList::InitList(int count, UpdateListItemEvent updateItem) {
    m_updateItem = std::move(updateItem);
    m_listCount = count;
    if (itemParent)
        itemParent->SetLocalPosition(engine::Vector3::zero());
    SizeContent();
    m_startIndex = 0;
    m_showCount = std::min(count, m_createCount);
    // Only the bindings are dropped. The views stay children of the content, and GetItem hands
    // them out again by child position.
    dic_itemIndex.Clear();
    for (int index = 0; index < m_showCount; ++index)
        SetItem(GetItem(index), index);
    lastStartIndex = 0;
    m_endIndex = m_showCount - 1;
    if (itemParent)
        ShowListCount(itemParent, m_showCount);
}

void VexaUIGridList::Refresh(int count, UpdateListItemEvent updateItem) {
    m_updateItem = std::move(updateItem);
    m_listCount = count;
    // Must come before GetStartIndex below, which compares the scroll position with the new
    // content size.
    SizeContent();
    m_showCount = std::min(count, m_createCount);
    dic_itemIndex.Clear();
    if (count > 0) {
        int start = 0;
        int end = count;
        if (m_createCount < count) {
            start = GetStartIndex(itemParent ? itemParent->localPosition() : engine::Vector3::zero());
            end = start + m_createCount;
            // Pulls the window back so that it ends with the data and still uses the whole pool:
            // with 32 views and 100 items, a start of 80 becomes 68.
            if (end >= count) {
                start = count - m_createCount;
                end = count;
            }
        }
        m_startIndex = start;
        m_endIndex = end - 1;
        lastStartIndex = start;
        // Reached when the pool is empty, since a window of no views ends before it starts.
        if (m_endIndex < start) {
            engine::Log::Error("列表有问题！");
            return;
        }
        // Views are taken by child position, whatever they showed before, so the update callback
        // runs for the whole window even where an index was already visible.
        for (int k = 0; start + k <= m_endIndex; ++k)
            SetItem(GetItem(k), start + k);
    }
    if (itemParent)
        ShowListCount(itemParent, m_showCount);
}

// Reuses the child at this position or adds a copy of the template. Callers count up from 0, so a
// new copy lands at the position asked for. The result is null without a content object, or when a
// copy is needed and there is no template; SetItem ignores null.
engine::Ref<engine::Transform> VexaUIGridList::GetItem(int index) {
    if (!itemParent)
        return nullptr;
    engine::Ref<engine::Transform> item;
    if (index < itemParent->childCount()) {
        item = itemParent->GetChild(index);
    } else if (itemObj) {
        item = engine::Object::Instantiate(itemObj->gameObject(), itemParent)->transform();
    }
    if (item) {
        item->gameObject()->SetName(std::to_string(index));
        item->SetLocalScale(engine::Vector3::one());
    }
    return item;
}

// With 4 columns, 100 by 50 items and gaps of 10 and 5, index 9 is column 1 of row 2, at (110,
// -110). The horizontal list divides by the row count instead, so neither count may be zero.
engine::Vector3 VexaUIGridList::GetPos(int index) const {
    if (m_vertical)
        return {static_cast<float>((itemWidth + offsetX) * (index % columnCount)),
                -static_cast<float>((itemHeight + offsetY) * (index / columnCount)), 0.0f};
    return {static_cast<float>((itemWidth + offsetX) * (index / rowCount)),
            -static_cast<float>((itemHeight + offsetY) * (index % rowCount)), 0.0f};
}

void VexaUIGridList::SetItem(const engine::Ref<engine::Transform>& item, int index) {
    if (!item)
        return;
    if (dic_itemIndex.ContainsKey(index))
        dic_itemIndex.Remove(index);
    dic_itemIndex.Add(index, item);
    item->SetLocalPosition(GetPos(index));
    item->gameObject()->SetName(std::to_string(index));
    // Runs last, so the callback finds the view already placed and named, and may overrule both.
    if (m_updateItem)
        m_updateItem(item, index);
}

int VexaUIGridList::GetStartIndex(const engine::Vector3& contentPosition) const {
    // The content moves up (positive y) or left (negative x) as the list advances; p is that
    // distance as a positive number.
    const float p = m_vertical ? contentPosition.y : -contentPosition.x;
    const float cell = static_cast<float>(m_vertical ? itemHeight : itemWidth);
    const float gap = static_cast<float>(m_vertical ? offsetY : offsetX);
    const float contentSize = static_cast<float>(m_vertical ? m_rectHeigh : m_rectWidth);
    const float ownSize = m_vertical ? m_maskSize.y : m_maskSize.x;
    const int perLine = m_vertical ? columnCount : rowCount;
    if (p <= cell)
        return 0;
    // At the end the window is the last full pool, which need not begin at the start of a line;
    // GetPos places each view by its index alone.
    if (p >= contentSize - ownSize)
        return std::max(m_listCount - m_createCount, 0);
    return perLine * (static_cast<int>(std::ceil(p / (cell + gap))) - 1);
}

void VexaUIGridList::ShowListCount(const engine::Ref<engine::Transform>& trans, int num) {
    // With fewer children than asked for, nothing is switched. Otherwise surplus children are
    // hidden, not destroyed, and wait for a longer list.
    if (!trans || trans->childCount() < num)
        return;
    for (int i = 0; i < trans->childCount(); ++i)
        trans->GetChild(i)->gameObject()->SetActive(i < num);
}

void VexaUIGridList::OnValueChange(engine::Vector2) {
    if (!itemParent)
        return;
    curItemParentPos = itemParent->localPosition();
    // The pool covers the whole list, so every index is already bound.
    if (m_createCount >= m_listCount)
        return;
    int start = GetStartIndex(curItemParentPos);
    int end = start + m_createCount;
    if (end >= m_listCount) {
        start = m_listCount - m_createCount;
        end = m_listCount;
    }
    m_startIndex = start;
    m_endIndex = end - 1;
    if (start == lastStartIndex)
        return;
    lastStartIndex = start;

    // Splits the change in two: moving from 0..31 to 4..35 leaves 32..35 needed and 0..3 free. The
    // map is only read in this pass, and changed in the next loop once the iteration is over.
    std::vector<int> needed;
    for (int index = start; index <= m_endIndex; ++index)
        needed.push_back(index);
    std::vector<int> free;
    for (const auto& [index, view] : dic_itemIndex) {
        (void)view;
        const auto it = std::find(needed.begin(), needed.end(), index);
        if (it == needed.end())
            free.push_back(index);
        else
            needed.erase(it);
    }
    for (std::size_t k = 0; k < needed.size() && k < free.size(); ++k) {
        if (needed[k] < 0 || needed[k] >= m_listCount)
            continue;
        // Keeps its own reference, because the entry is removed before the view is bound again.
        // Without the removal the view would be listed under both its old and its new index.
        const engine::Ref<engine::Transform> view = dic_itemIndex.At(free[k]);
        dic_itemIndex.Remove(free[k]);
        SetItem(view, needed[k]);
    }
}

void VexaUIGridList::OnDestroy() {
    if (scrollRect && m_listener)
        scrollRect->onValueChanged().RemoveListener(m_listener);
}

void VexaUIGridList::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("scrollRect", scrollRect);
    visit("itemParent", itemParent);
    visit("itemObj", itemObj);
}
