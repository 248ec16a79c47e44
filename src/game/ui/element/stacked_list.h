#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// A short list whose rows are put under Content() by their owner (pooled hint steps): the
// active rows are stacked top to bottom each frame, and a drag scrolls them when they are
// taller than the list. The list's object is the viewport (drawing and touches cut to it).
class StackedList : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    float spacing = 24.0f;
    // Above the first row and below the last, so card shadows are not cut.
    float padding = 12.0f;

    // A viewport filling `parent` with its content.
    static StackedList* Create(engine::GameObject& parent, const char* name);

    engine::GameObject* Content() const { return _content.Get(); }
    float ScrollPosition() const { return _position; }
    void SetScrollPosition(float position);
    // Lays the rows out now (also done every frame).
    void Layout();
    float ContentHeight() const { return _contentHeight; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

  protected:
    void LateUpdate() override;

  private:
    float MaxPosition() const;

    engine::Handle<engine::GameObject> _content;
    float _position = 0.0f;
    float _contentHeight = 0.0f;
};

}  // namespace Varnel
