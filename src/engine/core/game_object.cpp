/*
 * Keeps the ownership tree and the active state of scene objects in step. An object sits in the
 * children_ of its parent or in the roots_ of its scene, and parent_ tells which of the two lists
 * to search. activeInHierarchy_ caches the object's own flag combined with its parent's state;
 * SetActive and SetParent recompute it through UpdateActiveInHierarchy, which runs component hooks
 * and passes changes down to the children.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/current_run.h"
#include "engine/core/scene.h"
#include "engine/log.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() {
    // Children first, then own components: a component's destructor may still look at
    // its object.
    children_.clear();
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyRequested_) {
        c->RunAwake();
        // Awake may have deactivated the object, in which case OnEnable must wait for the next
        // activation.
        if (c->owner_ && activeInHierarchy_) {
            c->RunEnable();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Hooks may add components or reparent children: walk by index and by snapshot.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) {
            continue;
        }
        if (now) {
            if (!activeInHierarchy_) {
                break;  // a hook deactivated us again
            }
            c->RunAwake();
            if (activeInHierarchy_) {
                c->RunEnable();
            }
        } else {
            c->RunDisable();
        }
    }
    std::vector<Handle<GameObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.emplace_back(child.get());
    }
    for (const auto& h : children) {
        GameObject* child = h.Get();
        // A hook may have destroyed this child or moved it under another parent, whose state then
        // applies instead.
        if (child && child->parent_ == this) {
            // Passes the current flag and not the value computed above, because a hook may have
            // flipped it during the walk.
            child->UpdateActiveInHierarchy(activeInHierarchy_);
        }
    }
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int current = SiblingIndex();
    if (current < 0) {
        return;
    }
    // The index is the final position: in A B C D, moving A to 2 leaves B C D and then gives B C A
    // D. The upper bound, size - 1, equals the length after the erase, so the largest index
    // appends.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Ownership moves out before the erase, which would otherwise delete this object.
            std::unique_ptr<GameObject> self = std::move(*it);
            siblings.erase(it);
            return self;
        }
    }
    return nullptr;
}

void GameObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) {
        child->MoveToScene(scene);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at the new parent itself, so it also rejects parenting an object to itself;
    // a cycle would leave objects owning each other.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot parent ", name_, " under its own child");
            return;
        }
    }
    const Vec3 worldPosition = transform_.Position();
    const float worldRotation = transform_.Rotation();
    const Vec2 worldScale = transform_.LossyScale();

    // Must come before parent_ is assigned, since the old value selects the list to remove from.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) {
        return;
    }
    parent_ = parent;
    transform_.NoteChange();
    if (parent) {
        MoveToScene(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vec2 parentScale = parent ? parent->transform_.LossyScale() : Vec2{1.0f, 1.0f};
        const Vec3 local = transform_.LocalScale();
        // Divides out the parent's scale per axis: world x 2 under parent x 4 gives local x 0.5.
        // On an axis where the parent's scale is zero the local value stays.
        transform_.SetLocalScale({parentScale.x != 0.0f ? worldScale.x / parentScale.x : local.x,
                                  parentScale.y != 0.0f ? worldScale.y / parentScale.y : local.y,
                                  local.z});
    }
    // Comes last, so hooks see the object in its new place with its transform already set.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

}  // namespace engine
