#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Input;

// What a pointer handler learns about the press it takes part in.
struct PointerEventData {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    Handle<GameObject> pointerPress;  // object that took the press
    Handle<GameObject> pointerDrag;   // object that takes the drag
    bool dragging = false;
    bool used = false;
    Vec2 scrollDelta{};  // wheel notches, for OnScroll
};

// Interfaces a component implements to take pointer events. The event goes to the
// topmost object under the pointer, or to its nearest ancestor with a handler.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// The mouse wheel turned over the object (it needs no press).
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

// One object under the pointer. Higher layer, then higher order, then higher priority
// of its raycaster is nearer the player.
struct RaycastHit {
    GameObject* object = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int priority = 0;
    float distance = 0.0f;  // smaller is nearer among equal keys
};

// Finds objects under a canvas point. UI canvases and 2D physics add their own.
class Raycaster {
  public:
    virtual ~Raycaster() = default;
    virtual void Raycast(Vec2 canvasPoint, std::vector<RaycastHit>& hits) = 0;
};

// Turns pointer input into handler calls: down/up/click on the pressed object, begin
// drag/drag/end drag once the pointer has moved past the drag threshold, scroll for the
// wheel on the object under the pointer.
//
// Handlers may create, destroy, activate and deactivate objects (their own included),
// enable and disable components, add and remove raycasters, and set `enabled`: each
// handler is checked again just before its call, so a component hidden or disabled
// meanwhile gets no further calls, nor one destroyed in an earlier frame, and a lock
// stops the steps that follow. A handler that throws is logged; the others still run.
class EventSystem {
  public:
    void AddRaycaster(Raycaster* raycaster);
    void RemoveRaycaster(Raycaster* raycaster);

    // All hits under the point, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec2 canvasPoint) const;
    GameObject* TopmostAt(Vec2 canvasPoint) const;

    void Process(const Input& input);

    float dragThreshold = 10.0f;  // canvas units
    // While false no pointer events are sent (touch lock).
    bool enabled = true;

    const PointerEventData& Current() const { return data_; }

  private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Scroll(Vec2 position, Vec2 notches);

    std::vector<Raycaster*> raycasters_;
    PointerEventData data_;
    Handle<GameObject> clickTarget_;
    bool pressed_ = false;
};

}  // namespace engine
