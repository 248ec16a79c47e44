#pragma once

#include <array>
#include <string_view>

#include "engine/render/sorting_layer.h"

namespace Korvane {

// The four drawing layers of the views, lowest first.
enum class EUILayer : int {
    Background = 0,
    Menu = 1,
    Popup = 2,
    AlwaysOnTop = 3,
};

inline constexpr std::array<EUILayer, 4> ALL_UI_LAYERS{EUILayer::Background, EUILayer::Menu,
                                                       EUILayer::Popup, EUILayer::AlwaysOnTop};

// The enumerator's name: also the name of the layer's container object.
std::string_view UILayerName(EUILayer layer);
// The sorting layer the layer's views draw in.
engine::SortingLayer SortingLayerOf(EUILayer layer);

inline constexpr size_t LayerIndex(EUILayer layer) {
    return static_cast<size_t>(layer);
}

}  // namespace Korvane
