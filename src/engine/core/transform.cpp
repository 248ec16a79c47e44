/*
 * Builds 2D affine maps and derives world values by recursing through the parents on each call,
 * with nothing cached. The setters go the other way: they take out the parent's share and store
 * only local values. A transform without a parent ends the recursion, its local values being its
 * world values.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

// Scales first, then rotates, then moves: at 90 degrees with scale (2, 1), the point (1, 0) lands
// at (0, 2) before the move.
Affine2D Affine2D::Compose(Vec2 position, float rotationDegrees, Vec2 scale) {
    const float r = rotationDegrees * kDegToRad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::operator*(const Affine2D& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        return {};  // a collapsed scale has no inverse; identity keeps callers finite
    }
    const float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Chosen so the old translation maps back to zero: scale 2 with tx 6 gives 0.5 and -3, and 0.5
    // * 6 - 3 = 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->transform() : nullptr;
}

Affine2D Transform::LocalToWorld() const {
    const Affine2D local =
        Affine2D::Compose(localPosition_.XY(), localRotation_, {localScale_.x, localScale_.y});
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (!parent) {
        return localPosition_;
    }
    const Vec2 p = parent->LocalToWorld().Apply(localPosition_.XY());
    // Depths simply add up; rotation and scale do not touch them.
    return {p, parent->Position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    const Vec2 p = parent->WorldToLocal().Apply(world.XY());
    SetLocalPosition({p, world.z - parent->Position().z});
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    // Under a parent at 30 degrees, a world angle of 90 is stored as 60.
    localRotation_ = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    const Vec2 own{localScale_.x, localScale_.y};
    return parent ? Vec2::Scale(parent->LossyScale(), own) : own;
}

}  // namespace engine
