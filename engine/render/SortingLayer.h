#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's sorting layers in drawing order: whatever their sorting orders, renderers and canvases on a later
// layer draw over those on an earlier one (the sorting order decides within a layer). "Default" is always a
// layer; a name that is not a layer sorts as "Default". Main thread only.
class SortingLayer {
public:
    static constexpr const char* DefaultName = "Default";

    // Replaces the layers, first drawn first; "Default" is put first when it is not named, and empty or repeated
    // names are dropped with a logged error.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& layers();
    // The layer's place in the drawing order; a name that is not a layer answers that of "Default".
    static int GetLayerValueFromName(const std::string& name);
    // Only "Default" again.
    static void Reset();
};

} // namespace engine
