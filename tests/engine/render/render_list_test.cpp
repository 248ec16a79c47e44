/*
 * Checks the draw order of a render list and the ranking and naming of sorting layers. Commands go
 * in scrambled, carrying their submission number as a disc radius, and after Sort the numbers are
 * read back to show where each command landed. The layer test needs no list: it compares enum
 * values and converts them to names and back.
 */
#include "engine/render/render_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/sorting_layer.h"

namespace engine {
namespace {

// Tags each command with its submission number in the disc radius.
DrawCommand Tagged(SortingLayer layer, int order, int tag) {
    return {
        .layer = layer, .order = order, .shape = DiscCommand{.radius = static_cast<float>(tag)}};
}

int TagOf(const DrawCommand& command) {
    return static_cast<int>(std::get<DiscCommand>(command.shape).radius);
}

TEST(RenderList, SortsByLayerThenOrderKeepingSubmissionOrderForTies) {
    RenderList list;
    list.Add(Tagged(SortingLayer::UIPopup, 0, 0));
    list.Add(Tagged(SortingLayer::Dragging, 3, 1));
    list.Add(Tagged(SortingLayer::Default, 10000, 2));
    list.Add(Tagged(SortingLayer::Default, 3, 3));
    list.Add(Tagged(SortingLayer::Default, 3, 4));
    // The layer outranks the order: -5 here still lands after the Default command with order
    // 10000.
    list.Add(Tagged(SortingLayer::UIMenu, -5, 5));
    list.Add(Tagged(SortingLayer::Default, -1, 6));
    list.Add(Tagged(SortingLayer::Default, 3, 7));
    list.Sort();

    std::vector<int> tags;
    for (const auto& command : list.Commands()) {
        tags.push_back(TagOf(command));
    }
    EXPECT_EQ(tags, (std::vector<int>{6, 3, 4, 7, 2, 1, 5, 0}));
}

TEST(SortingLayer, UILayersDrawAboveThePlayFieldInViewOrder) {
    const std::vector<SortingLayer> drawingOrder = {
        SortingLayer::Default, SortingLayer::Dragging, SortingLayer::UIBackground,
        SortingLayer::UIMenu,  SortingLayer::UIPopup,  SortingLayer::UIAlwaysOnTop};
    // Neighbours are enough, since less-than carries over from pair to pair.
    for (std::size_t i = 1; i < drawingOrder.size(); ++i) {
        EXPECT_LT(drawingOrder[i - 1], drawingOrder[i]);
    }
    for (SortingLayer layer : drawingOrder) {
        EXPECT_EQ(SortingLayerFromName(SortingLayerName(layer)), layer);
    }
    EXPECT_EQ(SortingLayerFromName("Dragging"), SortingLayer::Dragging);
    // Names are matched with case, and an unknown one gives no layer rather than a default.
    EXPECT_EQ(SortingLayerFromName("dragging"), std::nullopt);
}

}  // namespace
}  // namespace engine
