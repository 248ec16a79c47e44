#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_command.h"

namespace engine {

class Painter;

// The frame's draw commands. Submitters add in any order; drawing sorts them by sorting
// layer, then order, keeping submission order between equal keys.
class RenderList {
  public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }

    void Sort();
    // Draws every command in sorted order (the list itself keeps submission order).
    void Draw(Painter& painter);

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }

  private:
    // A command's place in the drawing order: its layer, its order, then its submission
    // number (which keeps ties in submission order).
    struct SortKey {
        SortingLayer layer;
        int order;
        std::uint32_t index;
    };
    // Sorts small keys rather than the commands themselves (text commands carry strings,
    // and a frame holds hundreds of commands).
    const std::vector<SortKey>& SortedKeys();

    std::vector<DrawCommand> commands_;
    std::vector<SortKey> keys_;  // reused from frame to frame
};

}  // namespace engine
