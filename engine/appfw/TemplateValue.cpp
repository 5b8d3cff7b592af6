/*
 * Holds the number and asset conversions behind the TemplateValue types. Values of the wrong kind
 * end in ThrowValueKind, whose message has no place in it; the template reader adds that.
 */
#include "engine/appfw/TemplateValue.h"

#include <cmath>

namespace engine::appfw {

namespace detail {

// Text of up to 40 characters is shown whole. A longer one is cut to 37 plus three dots, which
// makes 40 again.
void ThrowValueKind(const Json& value, const char* expected) {
    std::string text = engine::json::Dump(value);
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    throw TemplateException(std::string("expected ") + expected + ", found " +
                            std::string(engine::json::KindName(value)) + " " + text);
}

double ReadNumber(const Json& value) {
    if (!value.is_number())
        ThrowValueKind(value, "a number");
    return value.get<double>();
}

float ReadFloat(const Json& value) {
    const double number = ReadNumber(value);
    // Tests the converted value: 1e39 is finite as a double but becomes infinite as a float.
    if (!std::isfinite(static_cast<float>(number)))
        ThrowValueKind(value, "a number in the range of a float");
    return static_cast<float>(number);
}

Json WriteFloat(float value) {
    return engine::json::FloatToJsonNumber(value);
}

} // namespace detail

TemplateAssetReference TemplateAssetValue::Read(const Json& value, AssetKind kind) {
    TemplateAssetReference reference;
    reference.Kind = kind;
    if (value.is_null())
        return reference;
    if (value.is_string()) {
        reference.AssetName = value.get<std::string>();
        return reference;
    }
    // Only sprite properties take the atlas form, and both names must be non-empty; anything else
    // falls through to the error.
    if (kind == AssetKind::Sprite && value.is_object()) {
        auto atlas = value.find("atlas");
        auto sprite = value.find("sprite");
        if (atlas != value.end() && atlas->is_string() && sprite != value.end() && sprite->is_string()) {
            reference.AssetName = atlas->get<std::string>();
            reference.SpriteName = sprite->get<std::string>();
            if (!reference.AssetName.empty() && !reference.SpriteName.empty())
                return reference;
        }
    }
    detail::ThrowValueKind(value, kind == AssetKind::Sprite ? "an asset name or {\"atlas\": name, \"sprite\": name}"
                                                            : "an asset name");
}

// The kind is not written, since Read gets it from the property. An empty asset name gives null,
// even with a sprite name set.
Json TemplateAssetValue::Write(const TemplateAssetReference& reference) {
    if (reference.AssetName.empty())
        return nullptr;
    if (!reference.SpriteName.empty())
        return Json{{"atlas", reference.AssetName}, {"sprite", reference.SpriteName}};
    return reference.AssetName;
}

} // namespace engine::appfw
