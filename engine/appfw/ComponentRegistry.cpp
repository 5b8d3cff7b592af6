/*
 * Keeps the process-wide table that leads from a template's component name, or from a C++ class,
 * to the functions that create such a component and reach its properties, events and methods.
 * Public calls go through State(), which fills the table with the engine's own types on first use.
 * Registration runs from ComponentRegistry::Register through Add, which drops clashing entries and
 * appends the new one; the returned builder then fills in that same shared ComponentType. Lookups
 * scan the list in order and give a shared pointer or null.
 */
#include "engine/appfw/ComponentRegistry.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::appfw {

namespace {

// Types stays in registration order, which TypeNames reports. The entries are shared pointers, so
// a ComponentType handed out by Find stays alive after it has been replaced or unregistered here.
struct Registry {
    std::vector<std::shared_ptr<ComponentType>> Types;
    bool BuiltinsRegistered = false;
};

// Gives the bare table without filling it. The static is set up on the first call, so registration
// does not depend on the order in which static objects of different source files are initialised.
Registry& Raw() {
    static Registry& registry = engine::NeverDestroyed<Registry>();
    return registry;
}

void RegisterBuiltins();

// Public functions reach the table through here rather than Raw(), so the built-in types are
// already listed before a game's first registration is added. A game type registered under a
// built-in name therefore replaces the built-in, and is not replaced by it later.
Registry& State() {
    Registry& registry = Raw();
    if (!registry.BuiltinsRegistered) {
        // Set before the call, because each registration in RegisterBuiltins comes back through
        // Add into State(). With the flag still false, that inner call would start
        // RegisterBuiltins again without end.
        registry.BuiltinsRegistered = true;
        RegisterBuiltins();
    }
    return registry;
}

// Shared by Image, RawImage and Text. It is a template over the concrete class because the builder
// casts a component to T before it calls the base class's getter or setter. The "template" keyword
// before AssetProperty is needed since the builder's type depends on T and the call names its
// template argument explicitly.
template <class T> void GraphicProperties(ComponentTypeBuilder<T>& type) {
    type.Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .template AssetProperty<Material>("material", &Graphic::SetMaterial)
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
}

// Shared by Shadow and Outline, which are separate entries with the same three properties. A
// property added here appears on both.
template <class T> void ShadowProperties(ComponentTypeBuilder<T>& type) {
    type.Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

// Called before a control adds its own properties, so these two are read first on Button, Toggle,
// Slider and InputField.
template <class T> void SelectableProperties(ComponentTypeBuilder<T>& type) {
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::transition, &Selectable::SetTransition);
}

void RegisterBuiltins() {
    // The factory is replaced because an object already has a transform: AddTo answers with that
    // one where the default factory would call AddComponent<Transform>().
    ComponentRegistry::Register<Transform>("Transform").Factory([](GameObject& object) { return object.transform(); });
    // Keeps the default factory, so AddTo calls AddComponent<RectTransform>(). With no properties
    // listed, the entry serves to find, create and match the type by name.
    ComponentRegistry::Register<RectTransform>("RectTransform");

    // The getter and setter of "sortingOrder" are not a matching pair by name: it is written back
    // from ownSortingOrder but read in through SetSortingOrder.
    ComponentRegistry::Register<Canvas>("Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingOrder", &Canvas::ownSortingOrder, &Canvas::SetSortingOrder)
        .Property("sortingLayerName", &Canvas::sortingLayerName, &Canvas::SetSortingLayerName)
        .Property("pixelPerfect", &Canvas::pixelPerfect, &Canvas::SetPixelPerfect)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit)
        .Property("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI, &CanvasScaler::SetFallbackScreenDPI);
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");

    // The builder is kept in a variable so that the helper can take it by reference. Register has
    // already put the type in the table, and the builder shares ownership of it, so properties
    // added afterwards show up in the registered entry.
    auto image = ComponentRegistry::Register<Image>("Image");
    GraphicProperties(image);
    // An asset property fills only AssetType and SetAsset. Its Read and Write stay empty, and
    // calling an empty std::function throws std::bad_function_call, so code that walks the
    // properties must check IsAsset() first.
    image.AssetProperty<Sprite>("sprite", &Image::SetSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold,
                  &Image::SetAlphaHitTestMinimumThreshold)
        .Property("useSpriteMesh", &Image::useSpriteMesh, &Image::SetUseSpriteMesh)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);

    auto rawImage = ComponentRegistry::Register<RawImage>("RawImage");
    GraphicProperties(rawImage);
    // Given as Texture, the base kind, so SetAsset asks the asset for a Texture. KindOf maps both
    // Texture and Texture2D to AssetKind::Texture.
    rawImage.AssetProperty<Texture>("texture", &RawImage::SetTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);

    auto text = ComponentRegistry::Register<Text>("Text");
    GraphicProperties(text);
    text.Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("alignByGeometry", &Text::alignByGeometry, &Text::SetAlignByGeometry)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);

    auto shadow = ComponentRegistry::Register<Shadow>("Shadow");
    ShadowProperties(shadow);
    // Outline needs its own entry although it derives from Shadow: FindFor compares the exact
    // class, so the "Shadow" entry would not be found for an Outline.
    auto outline = ComponentRegistry::Register<Outline>("Outline");
    ShadowProperties(outline);

    auto button = ComponentRegistry::Register<Button>("Button");
    SelectableProperties(button);
    // The getter must give the component's event itself, since AddListener subscribes to what it
    // returns. The subscribed listener takes the event's arguments and drops them before calling
    // the bound method.
    button.Event("onClick", &Button::onClick);

    auto toggle = ComponentRegistry::Register<Toggle>("Toggle");
    SelectableProperties(toggle);
    // Reading "isOn" uses the WithoutNotify setter. A setter that raises onValueChanged could run
    // bound methods while the component is still being filled from its template.
    toggle.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Property("toggleTransition", &Toggle::toggleTransition, &Toggle::SetToggleTransition)
        .Event("onValueChanged", &Toggle::onValueChanged);
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);

    // The range before the value, which it clamps.
    auto slider = ComponentRegistry::Register<Slider>("Slider");
    SelectableProperties(slider);
    // For example, if the range were still 0 to 1, a value of 50 read first would be cut to 1
    // before maxValue became 100. As with Toggle, the value goes in through the WithoutNotify
    // setter.
    slider.Property("direction", &Slider::direction, &Slider::SetDirection)
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Event("onValueChanged", &Slider::onValueChanged);

    auto inputField = ComponentRegistry::Register<InputField>("InputField");
    SelectableProperties(inputField);
    // The text comes after the limit, content type and line type, so those settings are already in
    // place when SetTextWithoutNotify receives it. Keep it last among the properties when adding
    // another setting that affects text.
    inputField.Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::contentType, &InputField::SetContentType)
        .Property("lineType", &InputField::lineType, &InputField::SetLineType)
        .Property("readOnly", &InputField::readOnly, &InputField::SetReadOnly)
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit);

    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Property("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Event("onValueChanged", &ScrollRect::onValueChanged);
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Mask>("Mask").Property("showMaskGraphic", &Mask::showMaskGraphic,
                                                       &Mask::SetShowMaskGraphic);

    // A new sprite resets the drawn size; the template's size is kept.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer")
        .AssetProperty<Sprite>("sprite",
                               [](SpriteRenderer& renderer, std::shared_ptr<Sprite> sprite) {
                                   // The size must be taken before SetSprite and put back after
                                   // it. The sprite is set once it has loaded, which can be after
                                   // the template's "size" was read, and that size would otherwise
                                   // be lost.
                                   const Vector2 size = renderer.size();
                                   renderer.SetSprite(std::move(sprite));
                                   renderer.SetSize(size);
                               })
        .AssetProperty<Material>("material", &Renderer::SetSharedMaterial)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
        .Property("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode)
        .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName);

    ComponentRegistry::Register<AudioSource>("AudioSource")
        .AssetProperty<AudioClip>("clip", &AudioSource::SetClip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Property("priority", &AudioSource::priority, &AudioSource::SetPriority)
        .Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend)
        .Property("ignoreListenerPause", &AudioSource::ignoreListenerPause, &AudioSource::SetIgnoreListenerPause);
}

// Compares names exactly and returns the first match, or null. The builder does not check for
// repeats, so a second property of the same name stays in the list but is never found by name. The
// pointer refers to an element of the vector, so adding an item may leave it dangling.
template <class T> const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items)
        if (item.Name == name)
            return &item;
    return nullptr;
}

} // namespace

// Takes only the identity, the factory and the type test. The property, event and method lists
// start empty and are filled by ComponentTypeBuilder, which is a friend and can also replace the
// factory later.
ComponentType::ComponentType(std::string name, std::type_index type, Factory factory,
                             std::function<bool(const Component&)> matches)
    : m_Name(std::move(name)), m_Type(type), m_Factory(std::move(factory)), m_Matches(std::move(matches)) {}

// The result belongs to this ComponentType. Keep the shared pointer from Find for as long as the
// property is used, and finish building the type before holding on to such pointers.
const ComponentProperty* ComponentType::FindProperty(std::string_view name) const {
    return FindNamed(m_Properties, name);
}

const ComponentEvent* ComponentType::FindEvent(std::string_view name) const {
    return FindNamed(m_Events, name);
}

const ComponentMethod* ComponentType::FindMethod(std::string_view name) const {
    return FindNamed(m_Methods, name);
}

// Keeps both the name and the C++ class unique in the table, so Find and FindFor each have at most
// one possible answer.
void ComponentRegistry::Add(const std::shared_ptr<ComponentType>& type) {
    auto& types = State().Types;
    // One registration can remove two entries. With "Image" held by Image and "Button" held by
    // Button, registering Image as "Button" drops both and leaves the one new entry at the end of
    // the list.
    std::erase_if(types, [&](const std::shared_ptr<ComponentType>& existing) {
        return existing->Name() == type->Name() || existing->Type() == type->Type();
    });
    types.push_back(type);
}

// The returned pointer shares ownership, so it is unaffected by later changes to the table. A
// caller that keeps it goes on using the old description after the name is registered again.
std::shared_ptr<const ComponentType> ComponentRegistry::Find(std::string_view typeName) {
    for (const auto& type : State().Types)
        if (type->Name() == typeName)
            return type;
    return nullptr;
}

std::shared_ptr<const ComponentType> ComponentRegistry::FindFor(const Component& component) {
    // typeid on the reference gives the object's actual class, not Component. The comparison is
    // exact: a class derived from Image but not registered itself gives null, though Matches on
    // the "Image" entry would accept it.
    const std::type_index type(typeid(component));
    for (const auto& entry : State().Types)
        if (entry->Type() == type)
            return entry;
    return nullptr;
}

// Returns whether an entry was removed. Built-ins can be removed too, and they stay removed, since
// the flag in State() lets them register only once.
bool ComponentRegistry::Unregister(std::string_view typeName) {
    return std::erase_if(State().Types, [&](const auto& type) { return type->Name() == typeName; }) > 0;
}

// Copies the names, so the caller may register or unregister types while going through the result.
std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& type : State().Types)
        names.push_back(type->Name());
    return names;
}

} // namespace engine::appfw
