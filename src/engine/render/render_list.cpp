#include "engine/render/render_list.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

void RenderList::Sort() {
    std::stable_sort(_commands.begin(), _commands.end(),
                     [](const DrawCommand& a, const DrawCommand& b) {
                         if (a.layer != b.layer) {
                             return a.layer < b.layer;
                         }
                         return a.order < b.order;
                     });
}

void RenderList::Draw(Painter& painter) {
    Sort();
    for (const DrawCommand& command : _commands) {
        painter.Draw(command);
    }
    painter.Finish();
}

}  // namespace engine
