#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, an active flag, a transform, components and
// children. Its parent (or its scene, for a root) owns it. Create objects through
// Runtime::CreateGameObject and remove them with Runtime::Destroy; the memory is freed
// at the end of the frame, so pointers taken this frame stay valid until then.
class GameObject : public Object {
  public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        transform_.NoteChange();
    }

    Scene* scene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the root of its scene). With
    // `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    GameObject* FindChild(std::string_view name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_) {
            if (T* own = GetComponent<T>()) {
                return own;
            }
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_) {
            for (const auto& c : components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
        for (const auto& child : children_) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_) {
            if (T* t = g->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

  private:
    friend class Runtime;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void MoveToScene(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string name_;
    Transform transform_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    int layer_ = 0;
};

}  // namespace engine
