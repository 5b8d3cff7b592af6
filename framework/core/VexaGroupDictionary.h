#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaGroup.h"

#include <string>

// Keyed maps of configuration cells and of texts, filled from the first scene's configuration. A missing
// key read with At fails with KeyNotFoundException; Add of a key already present fails with ArgumentException.
class VexaGroupDictionary : public engine::OrderedMap<std::string, VexaGroup> {};

class VexaStringDictionary : public engine::OrderedMap<std::string, std::string> {};
