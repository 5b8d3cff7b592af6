#pragma once

#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateValue.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::appfw {

// Reads the template format (docs/templates.md) into a Template. Component types come from ComponentRegistry.
// Anything that does not fit the format (malformed JSON, a value of the wrong kind, an unknown component type, a
// reference or event binding that leads nowhere) throws TemplateException with a message that names the
// template, the object path and the component; nothing of the half-built tree is left behind. Unknown keys are
// ignored. Asset properties only record the asset names (TemplateAssetPaths); nothing is loaded here.
class TemplateReader {
public:
    static std::shared_ptr<Template> Read(const Json& document, const std::string& name);
    static std::shared_ptr<Template> Read(std::string_view text, const std::string& name);
};

} // namespace engine::appfw
