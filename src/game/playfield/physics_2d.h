#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {
class GameObject;
}

namespace Varnel {

class ElementObject;

// An axis-aligned box in world units (y up).
struct Bounds {
    engine::Vec2 center;
    engine::Vec2 extents;  // half the size

    engine::Vec2 Min() const { return center - extents; }
    engine::Vec2 Max() const { return center + extents; }
    // Closed: a point on the edge is inside.
    bool Contains(engine::Vec2 point) const;
    bool Intersects(const Bounds& other) const;
};

// An object's world position, kept while the frame, its local position and its parent stay
// the same: the field asks for the positions of hundreds of pieces and dots many times a
// frame, and composing them through the parents each time is most of a frame's work. The
// field's holders do not move during a frame.
class WorldPositionCache {
  public:
    engine::Vec2 Get(const engine::Transform& transform) const {
        return Get(transform, CurrentFrame());
    }
    // The same with the frame read once by a caller that asks for many objects.
    engine::Vec2 Get(const engine::Transform& transform, int64_t frame) const;
    // The current runtime's frame count; -1 without a runtime (nothing is kept then).
    static int64_t CurrentFrame();

  private:
    mutable int64_t _frame = -1;
    mutable engine::Vec3 _local;
    mutable const engine::GameObject* _parent = nullptr;
    mutable engine::Vec2 _world;
};

// The object layers the play field's queries tell apart.
namespace PhysicsLayer {
constexpr int ELEMENT = 8;     // pieces: touched, dropped on, linked
constexpr int SPAWN_AREA = 9;  // the box new pieces appear in; never touched

constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}
}  // namespace PhysicsLayer

// Which colliders a query accepts: those whose object's layer is in the mask.
struct ContactFilter2D {
    uint32_t layerMask = ~0u;

    static ContactFilter2D Only(int layer) { return {PhysicsLayer::Mask(layer)}; }
    bool Accepts(const engine::GameObject& object) const;
};

// A box in world units around its object's position (plus an offset), scaled with the
// object. Enabled colliders on active objects take part in the queries below.
class BoxCollider2D : public engine::Component {
  public:
    engine::Vec2 size{1.0f, 1.0f};
    engine::Vec2 offset{};

    Bounds bounds() const;
    // The position of the collider's object.
    engine::Vec2 Position() const { return _position.Get(transform()); }
    // The same, `frame` being WorldPositionCache::CurrentFrame().
    engine::Vec2 PositionInFrame(int64_t frame) const;

    // The piece this box belongs to, null for other boxes. Queries hand back boxes and the
    // field asks for their pieces hundreds of times a frame; the piece sets it, and both
    // live on one object, so neither outlives the other.
    ElementObject* Element() const { return _element; }
    void SetElement(ElementObject* element) { _element = element; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    WorldPositionCache _position;
    ElementObject* _element = nullptr;
};

// Queries over the colliders in play, in the order they were enabled. Each fills at most
// `maxResults` entries of `results` (cleared first) and returns how many it found.
// Colliders may be enabled or disabled between queries, never during one.
namespace Physics2D {

// Colliders whose object's position lies within `radius` of `center` (closed circle). The
// field links pieces and dots by the distance between their positions, so that a link is
// made by the same measure that later keeps or breaks it. The answer comes from a grid of
// the colliders' positions, taken again when one has moved (up to a few times a frame);
// past that, a collider moved further than one unit since the grid was taken is found
// from the next frame on.
int OverlapCircle(engine::Vec2 center, float radius, const ContactFilter2D& filter,
                  std::vector<BoxCollider2D*>& results, int maxResults);

// Other colliders whose box meets this one's, nearest centre first.
int OverlapCollider(const BoxCollider2D& collider, const ContactFilter2D& filter,
                    std::vector<BoxCollider2D*>& results, int maxResults);

// Colliders whose box contains the world point, in enabling order.
int OverlapPoint(engine::Vec2 point, const ContactFilter2D& filter,
                 std::vector<BoxCollider2D*>& results, int maxResults);

// Every collider in play.
const std::vector<BoxCollider2D*>& AllColliders();

}  // namespace Physics2D

}  // namespace Varnel
