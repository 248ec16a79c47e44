#include "game/playfield/physics_2d.h"

#include <algorithm>
#include <bit>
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
    uint64_t gridChanges = 0;  // engine::Transform::CountedChanges() when it was built
    int rebuildsThisFrame = 0;
    bool gridStale = true;
    // Scratch of the circle query, kept to spare an allocation per query.
    std::vector<int> near;
    std::vector<uint64_t> marked;
};

// The current run's: a field of an earlier run is never seen.
ColliderSet& Colliders() {
    return engine::Runtime::Current()->registry().Slot<ColliderSet, ColliderSet>();
}

std::vector<BoxCollider2D*>& Registry() {
    return Colliders().colliders;
}

// The grid is a snapshot of the colliders' positions and layers. While no collider has
// moved since, it answers exactly. When one has, it is taken again, a few times a frame;
// past that (many pieces moving one by one) each candidate is checked where it is now,
// and a piece moved later in the frame is still found within this much of where it was.
constexpr float GRID_SLACK = 1.0f;
constexpr int MAX_REBUILDS_PER_FRAME = 4;
// Wider circles look at every collider; the field's own are well below this.
constexpr float GRID_MAX_RADIUS = 4.0f * ColliderGrid::CELL_SIZE;

struct FrameGridView {
    const ColliderGrid& grid;
    bool exact;  // no collider moved since the snapshot
};

FrameGridView FrameGrid(int64_t frame) {
    ColliderSet& set = Colliders();
    const uint64_t changes = engine::Transform::CountedChanges();
    // A new frame, or colliders that came or went (a new field too), start a new budget.
    if (set.gridStale || frame < 0 || frame != set.gridFrame) {
        set.gridStale = true;
        set.rebuildsThisFrame = 0;
    }
    const bool moved = changes != set.gridChanges;
    if (set.gridStale || (moved && set.rebuildsThisFrame < MAX_REBUILDS_PER_FRAME)) {
        set.grid.Build(set.colliders);
        set.gridFrame = frame;
        set.gridChanges = changes;
        set.gridStale = false;
        ++set.rebuildsThisFrame;
    }
    return {set.grid, set.gridChanges == changes};
}

bool InCircle(const BoxCollider2D& collider, engine::Vec2 center, float radiusSquared,
              const ContactFilter2D& filter, int64_t frame) {
    return filter.Accepts(*collider.gameObject()) &&
           (collider.PositionInFrame(frame) - center).SqrLength() <= radiusSquared;
}

}  // namespace

int64_t WorldPositionCache::CurrentFrame() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->clock().FrameCount() : -1;
}

engine::Vec2 WorldPositionCache::Get(const engine::Transform& transform, int64_t frame) const {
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

engine::Vec2 BoxCollider2D::PositionInFrame(int64_t frame) const {
    return _position.Get(gameObject()->transform(), frame);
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
    // The grid's snapshot must hear of every move of the boxes it holds.
    transform().CountChanges();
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
    const int64_t frame = WorldPositionCache::CurrentFrame();
    if (!(radius <= GRID_MAX_RADIUS)) {
        for (BoxCollider2D* collider : colliders) {
            if (results.size() >= wanted) {
                break;
            }
            if (InCircle(*collider, center, radiusSquared, filter, frame)) {
                results.push_back(collider);
            }
        }
        return static_cast<int>(results.size());
    }
    // Candidates are walked in enabling order (a bit per collider, so no sort), which
    // gives the answer of a walk over every collider and lets the walk stop at the limit.
    std::vector<int>& near = Colliders().near;
    std::vector<uint64_t>& marked = Colliders().marked;
    const FrameGridView view = FrameGrid(frame);
    if (view.exact) {
        view.grid.Near(center, radius, filter.layerMask, near);
    } else {
        view.grid.Near(center, radius + GRID_SLACK, ~0u, near);
    }
    if (near.empty() || wanted == 0) {
        return 0;
    }
    marked.resize(colliders.size() / 64 + 1);
    size_t first = marked.size();
    size_t last = 0;
    for (const int index : near) {
        const size_t word = static_cast<size_t>(index) / 64;
        marked[word] |= uint64_t{1} << (static_cast<size_t>(index) % 64);
        first = std::min(first, word);
        last = std::max(last, word);
    }
    for (size_t word = first; word <= last; ++word) {
        for (uint64_t bits = marked[word]; bits != 0 && results.size() < wanted; bits &= bits - 1) {
            BoxCollider2D* collider =
                colliders[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
            if (view.exact || InCircle(*collider, center, radiusSquared, filter, frame)) {
                results.push_back(collider);
            }
        }
        marked[word] = 0;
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
