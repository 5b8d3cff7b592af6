#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

// Base of the component each pooled item view carries; the list hands it to the fill callback.
class UICell : public engine::Behaviour {
public:
    virtual int Idx() const = 0;
    virtual void SetIdx(int value) = 0;

protected:
    UICell() = default;
    UICell(const UICell& other) = default;
};

// A grid list on the scroll view of the same object: only the visible lines plus one have item views, and views
// that leave the window are moved to the data indices that enter it and filled again by the owner's callback.
// Each pooled view is named after the data index it shows. Items are anchored at the content's top-left corner,
// x to the right and y upwards.
class VexaScrollList : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using ItemView = engine::Ref<engine::RectTransform>;

    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };
    enum class HorizontalAlign : int { Left = 0, Middle = 1, Right = 2 };
    enum class VerticalAlign : int { Top = 0, Middle = 1, Bottom = 2 };
    enum class SMoveType : int { None = 0, Up = 1, Down = 2 };

    using OnInitVexaScrollList = std::function<void()>;
    using OnFirstInitVexaScrollList = std::function<void()>;
    using OnItemRender = std::function<void(int, const ItemView&)>;
    using OnCellForRowAtIndexPath = std::function<void(int, const ItemView&, const engine::Ref<UICell>&)>;

    VexaScrollList() = default;
    // The layout settings and the template; pools, callbacks and listeners stay with the original.
    VexaScrollList(const VexaScrollList& other);

    bool IsFirstInit() const { return mIsFirstInit; }
    void SetIsFirstInit(bool value) { mIsFirstInit = value; }
    bool IsAutoLayout() const { return mIsAutoLayout; }
    void SetIsAutoLayout(bool value) { mIsAutoLayout = value; }
    bool ForceRender() const { return mForceRender; }
    void SetForceRender(bool value) { mForceRender = value; }
    bool HorizontalCenter() const { return mHorizontalCenter; }
    void SetHorizontalCenter(bool value) { mHorizontalCenter = value; }
    bool IsSort() const { return mIsSort; }
    void SetIsSort(bool value) { mIsSort = value; }
    bool GetIsDragging() const { return IsDragging; }
    void SetIsDragging(bool value) { IsDragging = value; }
    SMoveType GetMoveType() const { return MoveType; }
    void SetMoveType(SMoveType value) { MoveType = value; }

    const engine::OrderedMap<int, engine::Ref<UICell>>& ListCells() const { return mListCells; }
    engine::Vector2 ItemSize() const { return mItemSize; }
    engine::Vector2 ContentSize() const;
    const engine::Ref<engine::ScrollRect>& ScrollRect() const { return mScrollRect; }
    const ItemView& Item() const { return item; }
    void SetItemField(const ItemView& value) { item = value; }
    const ItemView& Child() const { return item; }
    void SetChild(const ItemView& value) { SetItem(value); }
    int MaxPerLine() const { return maxPerLine; }
    void SetMaxPerLine(int max);
    engine::Vector2 ViewPort() const { return viewPort; }
    int ChildCount() const { return childCount; }
    void SetArrangement(int arr) { arrangement = static_cast<Arrangement>(arr); }
    void SetHorizontal(int h) { horizontalAlign = static_cast<HorizontalAlign>(h); }
    void SetVerticle(int v) { verticalAlign = static_cast<VerticalAlign>(v); }

    void SetItem(const ItemView& child);
    void ReSize(engine::Vector2 nsize);
    void SetViewPort(engine::Vector2 port);
    void ReBuild();
    void SetChildCount(int value);
    void AddChild(int index);
    void RemoveChild(int index);
    void RefreshViewItem();
    void BackTop();
    void BackBottom();
    // Immediate in every case: `ani` is accepted for the callers' sake.
    void JumpToViewItem(int index, bool ani);
    // Places the index's line at `align` (0 top or left .. 1 bottom or right) of the view.
    void JumpToViewItem(int index, float align);
    void SetCutContentPosition(engine::Vector2 pos);
    engine::Vector2 GetCutContentPosition() const;
    void AddCell(int hashCode, const engine::Ref<UICell>& cell);

    // The first line in view for the content's current position.
    int FirstVisibleLine() const;
    // The anchored position of data index i's slot.
    engine::Vector2 SlotPosition(int index);
    // The pool, in creation order.
    const std::vector<ItemView>& Items() const { return mItems; }
    int StartIndex() const { return mStartIndex; }
    int EndIndex() const { return mEndIndex; }
    int TotalCount() const { return mTotalCount; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    OnInitVexaScrollList onInitVexaScrollList;
    OnFirstInitVexaScrollList onFirstInitVexaScrollList;
    OnItemRender onItemRender;
    OnCellForRowAtIndexPath onCellForRowAtIndexPath;
    engine::OrderedMap<int, engine::Ref<UICell>> mListCells;
    bool mIsFirstInit = true;
    int AddContentY = 0;
    bool mIsAutoLayout = true;
    Arrangement arrangement = Arrangement::Vertical;
    float rowSpace = 0;
    float columuSpace = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float marginTop = 0;
    float marginBottom = 0;
    float marginLeft = 0;
    float marginRight = 0;
    bool mForceRender = false;
    bool mHorizontalCenter = false;
    bool mIsSort = false;
    ItemView item;
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Vector2 viewPort;
    ItemView mContent;
    engine::Vector2 mItemSize;
    std::vector<ItemView> mItems;
    std::set<int> mHideIdxItems;
    std::map<int, int> mContains;
    std::vector<int> mOutOfContains;
    int childCount = 0;
    int mScrollLineIndex = 0;
    int mTotalCount = 0;
    engine::Vector2 mStartPos;
    int mStartIndex = 0;
    int mEndIndex = 0;
    int maxPerLine = 0;
    bool IsDragging = false;
    SMoveType MoveType = SMoveType::None;
    engine::Vector2 mTempVector2;
    engine::Vector2 mBeginPos;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Fits the item's size across a line of N items (`room`: the view's span less the margins): a single item is
    // capped at the room; with auto layout larger items shrink keeping their shape and smaller ones widen the gap.
    void FitAcrossLine(float& across, float& along, float& gap, float room) const;
    void UpdateRectItem(int firstLine, bool force);
    void PlaceInWindow(int index, const ItemView& view, int firstLine);
    void FillView(int index, const ItemView& view);
    void OnScrollValueChanged(engine::Vector2 value);
    int DataLineCount() const;
    // Attaches the value-changed listener, replacing only the one this list added before.
    void ListenToScrollView();

    engine::UIEvent<engine::Vector2>::Listener m_valueChangedListener;
};
