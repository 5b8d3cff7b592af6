/*
 * Holds the process-wide list of sorting layers, where a layer's index is its drawing value.
 * SetLayers filters the names into a new list and then swaps it in; lookups search whichever list
 * is current.
 */
#include "engine/render/SortingLayer.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    std::vector<std::string> Layers{SortingLayer::DefaultName};
};

State& state() {
    static State& state = NeverDestroyed<State>();
    return state;
}

} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers;
    for (const std::string& name : names) {
        if (name.empty() || std::find(layers.begin(), layers.end(), name) != layers.end()) {
            Log::Error("Sorting layers: '" + name + "' is empty or named twice; it is left out.");
            continue;
        }
        layers.push_back(name);
    }
    // A named "Default" keeps its position, otherwise it goes first: {"Back", "Back", "Front"}
    // becomes Default 0, Back 1, Front 2.
    if (std::find(layers.begin(), layers.end(), DefaultName) == layers.end())
        layers.insert(layers.begin(), DefaultName);
    state().Layers = std::move(layers);
}

const std::vector<std::string>& SortingLayer::layers() {
    return state().Layers;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const std::vector<std::string>& layers = state().Layers;
    auto found = std::find(layers.begin(), layers.end(), name);
    // This second search relies on "Default" being in the list, which both SetLayers and the
    // initial State ensure; without it the result would be an index past the end.
    if (found == layers.end())
        found = std::find(layers.begin(), layers.end(), DefaultName);
    return static_cast<int>(found - layers.begin());
}

void SortingLayer::Reset() {
    state() = State();
}

} // namespace engine
