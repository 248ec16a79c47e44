#include "engine/render/render_list.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

void RenderList::Sort() {
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) {
                         if (a.layer != b.layer) {
                             return a.layer < b.layer;
                         }
                         return a.order < b.order;
                     });
}

void RenderList::Draw(Painter& painter) {
    Sort();
    for (const DrawCommand& command : commands_) {
        painter.Draw(command);
    }
    painter.Finish();
}

}  // namespace engine
