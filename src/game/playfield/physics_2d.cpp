#include "game/playfield/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/playfield/collider_grid.h"

namespace Varnel {
namespace {

// Enabled colliders, in enabling order, and their grid. A collider leaves the list in
// OnDisable, which always runs before it is freed, so the raw pointers never dangle.
struct ColliderSet {
    std::vector<BoxCollider2D*> colliders;
    ColliderGrid grid;
    int64_t gridFrame = -1;
    bool gridStale = true;
};

ColliderSet& Colliders() {
    static ColliderSet set;
    return set;
}

std::vector<BoxCollider2D*>& Registry() {
    return Colliders().colliders;
}

// The grid is a snapshot of the positions at the frame's first query: a piece moved later
// in the frame (dragged, tweened) is still found within this much of where it was.
constexpr float GRID_SLACK = 0.5f;
// Wider circles look at every collider; the field's own are well below this.
constexpr float GRID_MAX_RADIUS = 4.0f * ColliderGrid::CELL_SIZE;

const ColliderGrid& FrameGrid() {
    ColliderSet& set = Colliders();
    engine::Runtime* rt = engine::Runtime::Current();
    const int64_t frame = rt ? rt->clock().FrameCount() : -1;
    if (set.gridStale || frame < 0 || frame != set.gridFrame) {
        set.grid.Build(set.colliders);
        set.gridFrame = frame;
        set.gridStale = false;
    }
    return set.grid;
}

bool InCircle(const BoxCollider2D& collider, engine::Vec2 center, float radiusSquared,
              const ContactFilter2D& filter) {
    return filter.Accepts(*collider.gameObject()) &&
           (collider.Position() - center).SqrLength() <= radiusSquared;
}

}  // namespace

engine::Vec2 WorldPositionCache::Get(const engine::Transform& transform) const {
    engine::Runtime* rt = engine::Runtime::Current();
    const int64_t frame = rt ? rt->clock().FrameCount() : -1;
    const engine::Vec3 local = transform.LocalPosition();
    const engine::GameObject* parent = transform.gameObject().Parent();
    if (frame < 0 || frame != _frame || !(local == _local) || parent != _parent) {
        _frame = frame;
        _local = local;
        _parent = parent;
        _world = transform.Position().XY();
    }
    return _world;
}

bool Bounds::Contains(engine::Vec2 point) const {
    return std::abs(point.x - center.x) <= extents.x && std::abs(point.y - center.y) <= extents.y;
}

bool Bounds::Intersects(const Bounds& other) const {
    return std::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
           std::abs(center.y - other.center.y) <= extents.y + other.extents.y;
}

bool ContactFilter2D::Accepts(const engine::GameObject& object) const {
    const int layer = object.layer();
    return layer >= 0 && layer < 32 && (layerMask & PhysicsLayer::Mask(layer)) != 0;
}

Bounds BoxCollider2D::bounds() const {
    const engine::Vec2 scale = transform().LossyScale();
    return {transform().TransformPoint(offset),
            {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f}};
}

void BoxCollider2D::OnEnable() {
    Registry().push_back(this);
    Colliders().gridStale = true;
}

void BoxCollider2D::OnDisable() {
    std::erase(Registry(), this);
    Colliders().gridStale = true;
}

namespace Physics2D {

int OverlapCircle(engine::Vec2 center, float radius, const ContactFilter2D& filter,
                  std::vector<BoxCollider2D*>& results, int maxResults) {
    results.clear();
    const float radiusSquared = radius * radius;
    const std::vector<BoxCollider2D*>& colliders = Registry();
    const size_t wanted = static_cast<size_t>(std::max(maxResults, 0));
    if (!(radius <= GRID_MAX_RADIUS)) {
        for (BoxCollider2D* collider : colliders) {
            if (results.size() >= wanted) {
                break;
            }
            if (InCircle(*collider, center, radiusSquared, filter)) {
                results.push_back(collider);
            }
        }
        return static_cast<int>(results.size());
    }
    // The hits are put back in enabling order before the first `maxResults` are taken,
    // so the answer is the one a walk over every collider gives.
    static std::vector<int> hits;
    FrameGrid().Near(center, radius + GRID_SLACK, hits);
    std::erase_if(hits, [&](int index) {
        return !InCircle(*colliders[static_cast<size_t>(index)], center, radiusSquared, filter);
    });
    std::sort(hits.begin(), hits.end());
    for (size_t i = 0; i < hits.size() && results.size() < wanted; ++i) {
        results.push_back(colliders[static_cast<size_t>(hits[i])]);
    }
    return static_cast<int>(results.size());
}

int OverlapCollider(const BoxCollider2D& collider, const ContactFilter2D& filter,
                    std::vector<BoxCollider2D*>& results, int maxResults) {
    results.clear();
    const Bounds own = collider.bounds();
    std::vector<std::pair<float, BoxCollider2D*>> found;
    for (BoxCollider2D* other : Registry()) {
        if (other == &collider || !filter.Accepts(*other->gameObject())) {
            continue;
        }
        const Bounds box = other->bounds();
        if (own.Intersects(box)) {
            found.emplace_back((box.center - own.center).SqrLength(), other);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, other] : found) {
        if (static_cast<int>(results.size()) >= maxResults) {
            break;
        }
        results.push_back(other);
    }
    return static_cast<int>(results.size());
}

int OverlapPoint(engine::Vec2 point, const ContactFilter2D& filter,
                 std::vector<BoxCollider2D*>& results, int maxResults) {
    results.clear();
    for (BoxCollider2D* collider : Registry()) {
        if (static_cast<int>(results.size()) >= maxResults) {
            break;
        }
        if (filter.Accepts(*collider->gameObject()) && collider->bounds().Contains(point)) {
            results.push_back(collider);
        }
    }
    return static_cast<int>(results.size());
}

const std::vector<BoxCollider2D*>& AllColliders() {
    return Registry();
}

}  // namespace Physics2D

}  // namespace Varnel
