#pragma once

#include "engine/appfw/TemplateValue.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace engine::appfw {

// Writes an object tree (a template's or a live one) in the template format (docs/templates.md), so that reading
// the result gives the same tree. Every registered property of a component is written; the names of asset
// properties come from the tree's TemplateAssetPaths. Components of unregistered types, references to objects
// outside the tree or that a path can not tell apart from a sibling of the same name, and assets without a
// recorded name are left out with a logged warning.
class TemplateWriter {
public:
    static Json Write(const Ref<GameObject>& root);
    // Indented text (indent 0: compact).
    static std::string WriteText(const Ref<GameObject>& root, int indent = 2);
};

} // namespace engine::appfw
