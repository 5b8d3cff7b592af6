#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Something that tells the layout step its sizes. A value below 0 means "none": the layout step then takes the value
// of another element on the object, of lower priority, or the default.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called by a layout rebuild before the sizes are read, children before parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among the elements of one object, the values of the highest priority win.
    virtual int layoutPriority() const = 0;
};

// Something that places or sizes rectangles from the layout elements; called by a layout rebuild, parents before
// children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sizes set by hand for the layout step, over those of the object's other elements (priority 1). Every value starts
// as -1 (none). Changing one marks the object's layout for rebuild.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float value) { Set(m_MinWidth, value); }
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float value) { Set(m_MinHeight, value); }
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

} // namespace engine
