#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Sorting layers in drawing order, lowest first. The play field draws in Default, a
// dragged piece in Dragging; the four UI layers (background, menus, popups, always on
// top) draw above the whole play field.
enum class SortingLayer : int {
    Default = 0,
    Dragging = 1,
    UIBackground = 2,
    UIMenu = 3,
    UIPopup = 4,
    UIAlwaysOnTop = 5,
};

std::string_view SortingLayerName(SortingLayer layer);
// By the names above ("Default", "Dragging", "UIMenu"...); unknown names give nothing.
std::optional<SortingLayer> SortingLayerFromName(std::string_view name);

// Where a command's coordinates live: world units through the camera, or canvas pixels.
enum class Space { World, Canvas };

}  // namespace engine
