#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

// Fills an item view for a data index.
using UpdateListItemEvent = std::function<void(const engine::Ref<engine::Transform>& item, int index)>;

// A recycling grid list on a scroll view whose children are "Viewport/Content" and "Viewport/item" (the item
// template). Only the views of the visible lines plus two exist; when the content moves by whole lines, views
// whose index left the range take the indices that entered it. The vertical list lays the data out row by row
// and scrolls up and down; the horizontal one column by column and scrolls sideways.
class VexaUIGridList : public engine::Behaviour {
public:
    VexaUIGridList(const VexaUIGridList& other) = default;

    void Init(int width, int heigh, int column, int row);
    void InitData();
    void SetOffset(int x, int y);
    // A new list from the start.
    void InitList(int count, UpdateListItemEvent updateItem);
    // A new count, keeping the scroll position.
    void Refresh(int count, UpdateListItemEvent updateItem);
    engine::Ref<engine::Transform> GetItem(int index);
    void SetItem(const engine::Ref<engine::Transform>& item, int index);
    engine::Vector3 GetPos(int index) const;
    // The first data index to bind for a content position.
    int GetStartIndex(const engine::Vector3& contentPosition) const;
    static void ShowListCount(const engine::Ref<engine::Transform>& trans, int num);

    // Data index to the view that shows it.
    const engine::OrderedMap<int, engine::Ref<engine::Transform>>& ItemIndex() const { return dic_itemIndex; }
    int StartIndex() const { return m_startIndex; }
    int EndIndex() const { return m_endIndex; }
    int CreateCount() const { return m_createCount; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    int itemWidth = 0;
    int itemHeight = 0;
    int columnCount = 0;
    int rowCount = 0;
    int offsetX = 0;
    int offsetY = 0;

protected:
    explicit VexaUIGridList(bool vertical) : m_vertical(vertical) {}
    void OnDestroy() override;

private:
    void OnValueChange(engine::Vector2 value);
    // Lines of data and the content's size for the count.
    void SizeContent();

    bool m_vertical;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> itemParent;
    engine::Ref<engine::Transform> itemObj;
    engine::Vector2 m_maskSize;
    int m_createCount = 0;
    int m_rectWidth = 0;
    int m_rectHeigh = 0;
    int m_listCount = 0;
    int m_lineSum = 0;
    int m_showCount = 0;
    int lastStartIndex = 0;
    int m_startIndex = 0;
    int m_endIndex = 0;
    engine::OrderedMap<int, engine::Ref<engine::Transform>> dic_itemIndex;
    engine::Vector3 curItemParentPos;
    UpdateListItemEvent m_updateItem;
    engine::UIEvent<engine::Vector2>::Listener m_listener;
};

class VexaUIVertical : public VexaUIGridList {
public:
    VexaUIVertical() : VexaUIGridList(true) {}
    VexaUIVertical(const VexaUIVertical& other) = default;
    static void RegisterComponentType();
};

class VexaUIHorizontal : public VexaUIGridList {
public:
    VexaUIHorizontal() : VexaUIGridList(false) {}
    VexaUIHorizontal(const VexaUIHorizontal& other) = default;
    static void RegisterComponentType();
};
