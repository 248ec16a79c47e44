#pragma once

#include <vector>

#include "engine/render/draw_command.h"

namespace engine {

class Painter;

// The frame's draw commands. Submitters add in any order; drawing sorts them by sorting
// layer, then order, keeping submission order between equal keys.
class RenderList {
  public:
    void Clear() { _commands.clear(); }
    void Add(DrawCommand command) { _commands.push_back(std::move(command)); }

    void Sort();
    // Sorts, then draws every command.
    void Draw(Painter& painter);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    bool Empty() const { return _commands.empty(); }

  private:
    std::vector<DrawCommand> _commands;
};

}  // namespace engine
