#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A named set of root objects. Scenes are made by a registered builder when loaded and
// own their root objects until unloaded.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

  private:
    friend class Runtime;
    friend class GameObject;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

// Fills a freshly made scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode { Single, Additive };

// The state of a scene load or unload that completes on a later frame.
struct AsyncOperation {
    bool isDone = false;
};

}  // namespace engine
