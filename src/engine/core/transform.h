#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// A 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Compose(Vec2 position, float rotationDegrees, Vec2 scale);
    Affine2D operator*(const Affine2D& inner) const;  // this after inner
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const;
};

// Position, rotation (degrees about the view axis) and scale of a scene object,
// relative to its parent. World values are composed through the parents on demand.
// z is carried along for callers that keep a depth but does not affect the 2D map.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        NoteChange();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;

    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // Transforms marked so add one to CountedChanges() whenever their local position,
    // their parent or their object's layer changes: a snapshot of such objects (the play
    // field's collider grid) tells at one read whether it still holds.
    void CountChanges() { changesCounted_ = true; }
    static uint64_t CountedChanges() { return countedChanges_; }
    void NoteChange() {
        if (changesCounted_) {
            ++countedChanges_;
        }
    }

  private:
    static inline uint64_t countedChanges_ = 0;
    bool changesCounted_ = false;
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
