#pragma once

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
    // Sorts, then draws every command.
    void Draw(Painter& painter);

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }

  private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
