/*
 * Shows a long grid of data with a small pool of item views. ReBuild works out the line geometry
 * and the pool's size, then SetChildCount fills the pool, sizes the content and fills the window.
 * From then on scroll events reach OnScrollValueChanged, and when the first visible line changes
 * UpdateRectItem moves views that left the window to the indices that entered it. A view's object
 * name is the one record of the index it shows, so names must stay plain numbers.
 */
#include "framework/ui/VexaScrollList.h"

#include "engine/scene/GameObject.h"
#include "framework/core/VexaDebug.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

const engine::Vector2 kTopLeft{0.0f, 1.0f};

// With anchors and pivot on the parent's top-left corner, an anchored position is a plain offset
// from that corner, and going down means a negative y.
void PinTopLeft(const engine::Ref<engine::RectTransform>& rect) {
    rect->SetAnchorMin(kTopLeft);
    rect->SetAnchorMax(kTopLeft);
    rect->SetPivot(kTopLeft);
}

engine::Vector2 SizeOf(const engine::Ref<engine::RectTransform>& rect) {
    const engine::Rect area = rect->rect();
    return {area.width, area.height};
}

// The data index a pooled view shows, read back from its name; -1 when the name is not a number.
int ViewIndex(const engine::Ref<engine::RectTransform>& view) {
    const std::string name = view->gameObject()->name();
    int value = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be consumed: "12" gives 12, while "12a" or an empty name gives -1, which
    // UpdateRectItem treats as a free view.
    return error == std::errc() && end == name.data() + name.size() ? value : -1;
}

// Clamps with the lower bound tested first, so a range that is empty (content shorter than the view) answers low
// for values below it and high for the rest.
float ClampLowFirst(float value, float low, float high) {
    // With low 0 and high -50, a value of -10 answers 0 and a value of 20 answers -50.
    if (value < low)
        return low;
    return value > high ? high : value;
}

} // namespace

VexaScrollList::VexaScrollList(const VexaScrollList& other)
    : engine::Behaviour(other), engine::IBeginDragHandler(other), engine::IDragHandler(other), engine::IEndDragHandler(
                                                                                                   other),
      AddContentY(other.AddContentY), mIsAutoLayout(other.mIsAutoLayout), arrangement(other.arrangement),
      rowSpace(other.rowSpace), columuSpace(other.columuSpace), horizontalAlign(other.horizontalAlign),
      verticalAlign(other.verticalAlign), marginTop(other.marginTop), marginBottom(other.marginBottom),
      marginLeft(other.marginLeft), marginRight(other.marginRight), mForceRender(other.mForceRender),
      mHorizontalCenter(other.mHorizontalCenter), mIsSort(other.mIsSort), item(other.item),
      childCount(other.childCount), maxPerLine(other.maxPerLine) {}

void VexaScrollList::Awake() {
    mScrollRect = GetComponent<engine::ScrollRect>();
    if (mScrollRect)
        mContent = mScrollRect->content();
    if (mContent)
        PinTopLeft(mContent);
}

void VexaScrollList::Start() {
    // Index arithmetic divides by maxPerLine, so an unset 0 becomes 1 before the layout below.
    if (maxPerLine == 0)
        maxPerLine = 1;
    if (!mContent) {
        VexaDebug::LogD("ScrollRect " + (mScrollRect ? mScrollRect->gameObject()->name() : gameObject()->name()) +
                        " Has No Content, Please Check And Retry.");
        return;
    }
    const engine::Ref<engine::RectTransform> port = mScrollRect->viewport();
    if (port && port->rect().width != 0.0f)
        viewPort = SizeOf(port);
    else
        viewPort = SizeOf(mScrollRect->gameObject()->GetComponent<engine::RectTransform>());
    // SetItem ends in ReBuild itself. Without a template, ReBuild returns at once.
    if (item)
        SetItem(item);
    else
        ReBuild();
    if (onInitVexaScrollList)
        onInitVexaScrollList();
}

void VexaScrollList::OnDestroy() {
    if (mScrollRect && m_valueChangedListener)
        mScrollRect->onValueChanged().RemoveListener(m_valueChangedListener);
}

engine::Vector2 VexaScrollList::ContentSize() const {
    return mContent ? SizeOf(mContent) : engine::Vector2();
}

void VexaScrollList::SetMaxPerLine(int max) {
    maxPerLine = max;
    ReBuild();
}

void VexaScrollList::SetItem(const ItemView& child) {
    if (!child)
        return;
    item = child;
    // Measured before pinning, because moving the anchors changes what the size delta means;
    // writing the size back afterwards keeps the template as large as it was.
    const engine::Vector2 size = SizeOf(item);
    PinTopLeft(item);
    item->SetSizeDelta(size);
    item->SetAnchoredPosition({0.0f, 0.0f});
    // The fit works on mItemSize and the gap, not on the template; SetChildCount later gives
    // mItemSize to the views it adds.
    mItemSize = size;
    if (arrangement == Arrangement::Vertical)
        FitAcrossLine(mItemSize.x, mItemSize.y, columuSpace, viewPort.x - marginLeft - marginRight);
    else if (arrangement == Arrangement::Horizontal)
        FitAcrossLine(mItemSize.y, mItemSize.x, rowSpace, viewPort.y - marginTop - marginBottom);
    ReBuild();
}

// share is what each item gets once the gaps are taken out. With room 320, three items of 100 and
// no gap, share is about 106.7, so the gap grows to (320 - 300) / 2 = 10. Items of 120 by 60 with
// a gap of 10 shrink to 100 by 50.
void VexaScrollList::FitAcrossLine(float& across, float& along, float& gap, float room) const {
    const float n = static_cast<float>(maxPerLine);
    const float share = (room - gap * (n - 1)) / n;
    // A single item has no gap to widen, and its other side keeps its length. This branch also
    // keeps n - 1 below from being zero.
    if (maxPerLine < 2) {
        if (across > share)
            across = share;
    } else if (mIsAutoLayout) {
        if (across > share) {
            // along must be scaled while across still holds the old size; in the other order the
            // ratio would be 1 and the shape lost.
            along = along * share / across;
            across = share;
        } else if (across < share) {
            gap = (room - n * across) / (n - 1);
        }
    }
}

void VexaScrollList::ReSize(engine::Vector2 nsize) {
    // In a vertical list this lets the fit start from no gap, so one widened for the former size
    // takes no room from the new items.
    columuSpace = 0;
    if (mScrollRect) {
        const engine::Ref<engine::RectTransform> port = mScrollRect->viewport();
        if (port && port->rect().width != 0.0f)
            viewPort = SizeOf(port);
    }
    if (!item)
        return;
    if (nsize.x != 0.0f || nsize.y != 0.0f)
        item->SetSizeDelta(nsize);
    SetItem(item);
}

void VexaScrollList::SetViewPort(engine::Vector2 port) {
    const engine::Vector2 d = port - viewPort;
    // Compares squared lengths: a change shorter than 0.00001 does not cause a rebuild.
    if (d.x * d.x + d.y * d.y < 1e-10f)
        return;
    viewPort = port;
    ReBuild();
}

void VexaScrollList::ReBuild() {
    if (!mScrollRect || !mContent || !item)
        return;
    // The old views stay under the content, switched off, and SetChildCount takes them back by
    // child position before it instantiates more.
    mItems.clear();
    const engine::Ref<engine::Transform> content = mContent;
    for (int i = 0; i < content->childCount(); ++i)
        content->GetChild(i)->gameObject()->SetActive(false);

    const float n = static_cast<float>(maxPerLine);
    const float w = mItemSize.x;
    const float h = mItemSize.y;
    if (arrangement == Arrangement::Vertical) {
        mStartPos.y = -marginTop;
        const float lineWidth = n * w + (n - 1) * columuSpace;
        switch (horizontalAlign) {
        case HorizontalAlign::Left:
            mStartPos.x = marginLeft;
            break;
        case HorizontalAlign::Middle:
            mStartPos.x = viewPort.x / 2 - lineWidth / 2;
            break;
        case HorizontalAlign::Right:
            mStartPos.x = viewPort.x - marginRight - lineWidth;
            break;
        }
        // One line more than the quotient, to cover lines cut by the view's edges. A view of 400
        // with items of 90 and a gap of 10 gives floor(490 / 100) + 1 = 5.
        mTotalCount = static_cast<int>(std::floor((viewPort.y + h) / (h + rowSpace))) + 1;
    } else if (arrangement == Arrangement::Horizontal) {
        mStartPos.x = marginLeft;
        const float lineHeight = n * h + (n - 1) * rowSpace;
        const int visibleColumns = static_cast<int>(std::floor((viewPort.x + w) / (w + columuSpace)));
        switch (verticalAlign) {
        case VerticalAlign::Top:
            mStartPos.y = -marginTop;
            break;
        case VerticalAlign::Middle:
            mStartPos.y = -(viewPort.y / 2 - lineHeight / 2);
            // A short list is also centred along the scroll axis: three items of 100 with gaps of
            // 10 span 320, so in a view of 500 they start at 250 - 160 = 90, without marginLeft.
            if (mHorizontalCenter && childCount < visibleColumns) {
                const float count = static_cast<float>(childCount);
                mStartPos.x = viewPort.x / 2 - (count * w + (count - 1) * columuSpace) / 2;
            }
            break;
        case VerticalAlign::Bottom:
            mStartPos.y = -(viewPort.y - marginBottom - lineHeight);
            break;
        }
        mTotalCount = visibleColumns + 1;
    } else {
        // Any other arrangement value gets no lines, which makes SetChildCount stop after storing
        // the count.
        mTotalCount = 0;
    }
    // Needs the mStartPos and mTotalCount set above. BackTop then fills the window again, so the
    // owner's callbacks can run twice for one index in a rebuild.
    SetChildCount(childCount);
    BackTop();
    ListenToScrollView();
}

void VexaScrollList::ListenToScrollView() {
    engine::UIEvent<engine::Vector2>& event = mScrollRect->onValueChanged();
    // The listener is built once and kept, and removing it before adding it leaves one
    // subscription however often ReBuild runs.
    if (m_valueChangedListener)
        event.RemoveListener(m_valueChangedListener);
    else
        m_valueChangedListener = engine::UIEvent<engine::Vector2>::Listener(engine::Ref<VexaScrollList>(this).Lock(),
                                                                            &VexaScrollList::OnScrollValueChanged);
    event.AddListener(m_valueChangedListener);
}

engine::Vector2 VexaScrollList::SlotPosition(int index) {
    const int line = index / maxPerLine;
    const int place = index % maxPerLine;
    const float stepX = mItemSize.x + columuSpace;
    const float stepY = mItemSize.y + rowSpace;
    if (arrangement == Arrangement::Vertical)
        mTempVector2 = {static_cast<float>(place) * stepX, -static_cast<float>(line) * stepY};
    else
        mTempVector2 = {static_cast<float>(line) * stepX, -static_cast<float>(place) * stepY};
    return mStartPos + mTempVector2;
}

int VexaScrollList::DataLineCount() const {
    return static_cast<int>(std::ceil(static_cast<float>(childCount) / static_cast<float>(maxPerLine)));
}

void VexaScrollList::SetChildCount(int value) {
    // Stored even while mTotalCount is still 0, so a count set early is picked up by the first
    // full ReBuild.
    childCount = std::max(value, 0);
    if (mTotalCount <= 0)
        return;
    // With 5 lines of three, 100 items need 15 views and 4 items need 4. A lower count removes no
    // views; UpdateRectItem switches the surplus off.
    const std::size_t wanted = static_cast<std::size_t>(std::min(childCount, mTotalCount * maxPerLine));
    while (mItems.size() < wanted) {
        const int p = static_cast<int>(mItems.size());
        ItemView view;
        if (mContent && p < mContent->childCount()) {
            view = mContent->GetChild(p).As<engine::RectTransform>();
        } else {
            view = engine::Object::Instantiate(item, mContent);
            view->SetLocalScale(engine::Vector3::one());
        }
        // UpdateRectItem reads this name back through ViewIndex, so it must be set before the call
        // below.
        view->gameObject()->SetName(std::to_string(p));
        mItems.push_back(view);
        PinTopLeft(view);
        view->SetSizeDelta(mItemSize);
        view->SetAnchoredPosition(SlotPosition(p));
    }
    if (!mContent)
        return;

    const float lines = static_cast<float>(DataLineCount());
    engine::Vector2 position = mContent->anchoredPosition();
    if (arrangement == Arrangement::Vertical) {
        const float height =
            marginTop + marginBottom + lines * mItemSize.y + (lines - 1) * rowSpace + static_cast<float>(AddContentY);
        mContent->SetSizeDelta({viewPort.x, height});
        // A lower count can leave the content scrolled past its new end. With height 900 and a
        // view of 400, y is pulled back to at most 500.
        if (height > viewPort.y && position.y > height - viewPort.y)
            position.y = height - viewPort.y;
    } else {
        const float width = marginLeft + marginRight + lines * mItemSize.x + (lines - 1) * columuSpace;
        mContent->SetSizeDelta({width, viewPort.y + static_cast<float>(AddContentY)});
        if (width > viewPort.x && position.x < viewPort.x - width)
            position.x = viewPort.x - width;
    }
    mContent->SetAnchoredPosition(position);
    // Forced, because the data behind an index may have changed although the window did not.
    UpdateRectItem(FirstVisibleLine(), true);
    // The callback still sees IsFirstInit() as true. Setting the flag again makes the next
    // completed call report once more.
    if (mIsFirstInit) {
        if (onFirstInitVexaScrollList)
            onFirstInitVexaScrollList();
        mIsFirstInit = false;
    }
}

void VexaScrollList::AddChild(int index) {
    if (index < 0)
        return;
    SetChildCount(childCount + 1);
}

// The index is only checked for range. The refill happens inside this call, so the owner's data
// must already lack the item.
void VexaScrollList::RemoveChild(int index) {
    if (index < 0 || index >= childCount)
        return;
    SetChildCount(childCount - 1);
}

int VexaScrollList::FirstVisibleLine() const {
    if (!mContent)
        return 0;
    const engine::Vector2 position = mContent->anchoredPosition();
    const bool vertical = arrangement == Arrangement::Vertical;
    const float along = vertical ? position.y - marginTop + rowSpace : -position.x - marginLeft + columuSpace;
    if (along < 0.0f)
        return 0;
    const float step = vertical ? mItemSize.y + rowSpace : mItemSize.x + columuSpace;
    return static_cast<int>(std::floor(along / step));
}

void VexaScrollList::OnScrollValueChanged(engine::Vector2) {
    const int line = FirstVisibleLine();
    if (line != mScrollLineIndex)
        UpdateRectItem(line, false);
}

void VexaScrollList::UpdateRectItem(int firstLine, bool force) {
    // With 2 data lines and a window of 5, BackBottom asks for line -2, and the window stays as it
    // is.
    if (firstLine < 0)
        return;
    mStartIndex = firstLine * maxPerLine;
    mEndIndex = std::min((firstLine + mTotalCount) * maxPerLine, childCount);

    for (std::size_t p = 0; p < mItems.size(); ++p) {
        const ItemView& view = mItems[p];
        const engine::Ref<engine::GameObject> object = view->gameObject();
        const int index = ViewIndex(view);
        if (index < mStartIndex || index >= mEndIndex) {
            mOutOfContains.push_back(static_cast<int>(p));
            object->SetActive(false);
            continue;
        }
        // Must be tested before the view is switched on. With mForceRender, a view that was hidden
        // but carries a wanted index is filled again below.
        if (!object->activeSelf())
            mHideIdxItems.insert(index);
        object->SetActive(true);
        mContains[index] = static_cast<int>(p);
    }

    std::size_t nextFree = 0;
    for (int i = mStartIndex; i < mEndIndex; ++i) {
        const auto mapped = mContains.find(i);
        if (mapped == mContains.end()) {
            if (nextFree == mOutOfContains.size())
                continue;
            const ItemView& view = mItems[static_cast<std::size_t>(mOutOfContains[nextFree++])];
            view->gameObject()->SetActive(true);
            view->SetAnchoredPosition(SlotPosition(i));
            PlaceInWindow(i, view, firstLine);
        } else if (force || (mForceRender && mHideIdxItems.count(i) != 0)) {
            PlaceInWindow(i, mItems[static_cast<std::size_t>(mapped->second)], firstLine);
        }
    }

    // Set after the loop, because PlaceInWindow compares firstLine with the old value to tell the
    // scroll direction. The containers are shared by all passes, so a fill callback must not start
    // another one.
    mScrollLineIndex = firstLine;
    mContains.clear();
    mOutOfContains.clear();
    mHideIdxItems.clear();
}

void VexaScrollList::PlaceInWindow(int index, const ItemView& view, int firstLine) {
    if (mIsSort) {
        // Scrolling back puts the view at its place within the window. Otherwise it goes last, and
        // as the caller walks the indices upwards, views placed in one pass keep data order.
        if (firstLine < mScrollLineIndex)
            view->SetSiblingIndex(index - mStartIndex);
        else
            view->SetAsLastSibling();
    }
    view->gameObject()->SetName(std::to_string(index));
    if (onItemRender)
        onItemRender(index, view);
    FillView(index, view);
}

void VexaScrollList::FillView(int index, const ItemView& view) {
    if (!onCellForRowAtIndexPath)
        return;
    const int identity = view->gameObject()->GetInstanceID();
    engine::Ref<UICell> cell;
    if (const engine::Ref<UICell>* cached = mListCells.Find(identity))
        cell = *cached;
    // Cells are cached by object identity, since a view keeps its component while its index
    // changes. A view without a UICell is searched again on each fill, and the callback gets a
    // null cell.
    if (!cell) {
        cell = view->GetComponent<UICell>();
        AddCell(identity, cell);
    }
    onCellForRowAtIndexPath(index, view, cell);
}

void VexaScrollList::AddCell(int hashCode, const engine::Ref<UICell>& cell) {
    if (!mListCells.ContainsKey(hashCode))
        mListCells.Add(hashCode, cell);
}

void VexaScrollList::RefreshViewItem() {
    UpdateRectItem(FirstVisibleLine(), true);
}

void VexaScrollList::BackTop() {
    if (mContent)
        mContent->SetAnchoredPosition({0.0f, 0.0f});
    UpdateRectItem(0, true);
}

void VexaScrollList::BackBottom() {
    if (mContent) {
        const engine::Vector2 size = SizeOf(mContent);
        if (arrangement == Arrangement::Vertical)
            mContent->SetAnchoredPosition({0.0f, size.y - viewPort.y});
        else
            mContent->SetAnchoredPosition({viewPort.x - size.x, 0.0f});
    }
    UpdateRectItem(DataLineCount() + 1 - mTotalCount, true);
}

void VexaScrollList::JumpToViewItem(int index, bool) {
    if (!mScrollRect)
        return;
    const float line = static_cast<float>(index / maxPerLine);
    const float lines = static_cast<float>(DataLineCount());
    if (arrangement == Arrangement::Vertical)
        mScrollRect->SetVerticalNormalizedPosition(1.0f - line / lines);
    else
        mScrollRect->SetHorizontalNormalizedPosition(line / lines);
}

void VexaScrollList::JumpToViewItem(int index, float align) {
    if (!mContent)
        return;
    align = std::clamp(align, 0.0f, 1.0f);
    const float line = static_cast<float>(index / maxPerLine);
    const engine::Vector2 size = SizeOf(mContent);
    if (arrangement == Arrangement::Vertical) {
        const float step = mItemSize.y + rowSpace;
        const float y = marginTop + line * step + align * (step - viewPort.y);
        mContent->SetAnchoredPosition({0.0f, ClampLowFirst(y, 0.0f, size.y - viewPort.y)});
    } else {
        const float step = mItemSize.x + columuSpace;
        const float x = -marginLeft - (line * step + align * (step - viewPort.x));
        mContent->SetAnchoredPosition({ClampLowFirst(x, viewPort.x - size.x, 0.0f), 0.0f});
    }
    UpdateRectItem(FirstVisibleLine(), true);
}

// Moves the content without refilling the window; RefreshViewItem does that for the new position.
void VexaScrollList::SetCutContentPosition(engine::Vector2 pos) {
    if (mContent)
        mContent->SetAnchoredPosition(pos);
}

engine::Vector2 VexaScrollList::GetCutContentPosition() const {
    return mContent ? mContent->anchoredPosition() : engine::Vector2();
}

void VexaScrollList::OnBeginDrag(engine::PointerEventData& eventData) {
    IsDragging = true;
    mBeginPos = eventData.position;
}

void VexaScrollList::OnDrag(engine::PointerEventData& eventData) {
    // Compared with where the drag began, not with the previous event, so the direction turns only
    // when the pointer crosses that height. It stays readable after the drag ends.
    if (arrangement != Arrangement::Vertical || eventData.position.y == mBeginPos.y)
        return;
    MoveType = eventData.position.y > mBeginPos.y ? SMoveType::Up : SMoveType::Down;
}

void VexaScrollList::OnEndDrag(engine::PointerEventData&) {
    IsDragging = false;
}

void VexaScrollList::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("item", item);
    visit("mScrollRect", mScrollRect);
    visit("mContent", mContent);
}
