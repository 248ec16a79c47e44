#pragma once

#include "engine/core/component.h"
#include "engine/render/sorting_layer.h"

namespace Varnel {

// Where an object and everything drawn for it sits in the drawing order: its sorting
// layer, then its order within the layer. Touches use the same keys, so the piece drawn
// on top is the one a finger takes.
class SortingGroup : public engine::Component {
  public:
    engine::SortingLayer sortingLayer = engine::SortingLayer::Default;
    int sortingOrder = 0;
};

}  // namespace Varnel
