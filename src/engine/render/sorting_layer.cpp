/*
 * Converts sorting layers to names and back by searching one small table that both directions
 * share.
 */
#include "engine/render/sorting_layer.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// A layer added to the enum needs an entry here and a larger array size; without one it is named
// "Unknown" and cannot be looked up.
constexpr std::array<std::pair<SortingLayer, std::string_view>, 6> LAYER_NAMES = {{
    {SortingLayer::Default, "Default"},
    {SortingLayer::Dragging, "Dragging"},
    {SortingLayer::UIBackground, "UIBackground"},
    {SortingLayer::UIMenu, "UIMenu"},
    {SortingLayer::UIPopup, "UIPopup"},
    {SortingLayer::UIAlwaysOnTop, "UIAlwaysOnTop"},
}};

}  // namespace

std::string_view SortingLayerName(SortingLayer layer) {
    for (const auto& [value, name] : LAYER_NAMES) {
        if (value == layer) {
            return name;
        }
    }
    return "Unknown";
}

std::optional<SortingLayer> SortingLayerFromName(std::string_view name) {
    for (const auto& [value, layerName] : LAYER_NAMES) {
        if (layerName == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
