/*
 * Orders a frame's commands through an index of small keys and hands them to the painter.
 * SortedKeys rebuilds that index from the current commands on each call, so its result holds only
 * until the commands change; Draw reads through it, while Sort rearranges the commands themselves.
 */
#include "engine/render/render_list.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

const std::vector<RenderList::SortKey>& RenderList::SortedKeys() {
    keys_.clear();
    keys_.reserve(commands_.size());
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        keys_.push_back({commands_[i].layer, commands_[i].order, static_cast<std::uint32_t>(i)});
    }
    // Keys are unique (the index breaks ties), so an unstable sort keeps submission order.
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.index < b.index;
    });
    return keys_;
}

void RenderList::Sort() {
    std::vector<DrawCommand> sorted;
    sorted.reserve(commands_.size());
    for (const SortKey& key : SortedKeys()) {
        // Each index occurs once, so no command is moved from twice.
        sorted.push_back(std::move(commands_[key.index]));
    }
    commands_ = std::move(sorted);
}

void RenderList::Draw(Painter& painter) {
    for (const SortKey& key : SortedKeys()) {
        painter.Draw(commands_[key.index]);
    }
    painter.Finish();
}

}  // namespace engine
