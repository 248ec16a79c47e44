#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Varnel {

class GalleryStage;

// One picture per widget kind: each page builds its samples on a root canvas of the
// stage and returns the page's root (removed after its picture).
struct WidgetPage {
    std::string name;
    std::function<engine::GameObject*(GalleryStage&)> build;
};

const std::vector<WidgetPage>& WidgetPages();

}  // namespace Varnel
