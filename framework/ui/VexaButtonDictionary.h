#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaSerializableDictionary.h"

#include <string>

// Widgets by name, filled in a layout.
class VexaButtonDictionary : public VexaSerializableDictionary<std::string, engine::Ref<engine::Button>> {
public:
    using VexaSerializableDictionary::VexaSerializableDictionary;
};

class VexaImageDictionary : public VexaSerializableDictionary<std::string, engine::Ref<engine::Image>> {
public:
    using VexaSerializableDictionary::VexaSerializableDictionary;
};

class VexaTextDictionary : public VexaSerializableDictionary<std::string, engine::Ref<engine::Text>> {
public:
    using VexaSerializableDictionary::VexaSerializableDictionary;
};
