#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"

namespace engine {
class GameObject;
class Graphic;
class Text;
}  // namespace engine

namespace Varnel {

struct SceneContext;

class ElementObject;

// The first tutorial: a hand over the endless screen that shows how to drag an element
// from the panel onto the field, then how to drag a second element onto the first. It
// lets every touch through to the screen below. The first successful combination closes
// it and opens the library tutorial; the tutorial index is left as it is, so a player who
// leaves now meets this tutorial again.
//
// Positions are play field world units (y up); the hand is drawn at their canvas points.
class TutorialCombineElementPopup : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::TUTORIAL_COMBINE_ELEMENT_POPUP;
    static constexpr double MOVE_SECONDS = 2.0;
    static constexpr double FADE_SECONDS = 0.5;

    static TutorialCombineElementPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    // Tiles 0 and 1 of the panel's first page and where the first drag should end.
    void Init(engine::Vec2 startPos_1, engine::Vec2 startPos_2, engine::Vec2 endPos);
    // Restarts the animation of the current phase.
    void PlayTutorialPart();

    engine::Vec2 HandWorldPosition() const { return _handWorld; }
    float HandAlpha() const;
    ElementObject* TargetElement() const;
    bool IsSecondPhase() const { return TargetElement() != nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void OnEndDragElement(ElementObject* piece);
    void OnDeleteElement(ElementObject* piece);
    void OnCombineElement();
    void KillAnimations();
    void PlayFirstPhase();
    void PlaySecondPhase();
    // Where the second phase heads now; false when the target has left the field.
    bool TargetPosition(engine::Vec2& position) const;
    void SetHandWorld(engine::Vec2 world);
    void ShowCaption();

    engine::Handle<engine::GameObject> _tfHand;
    engine::Handle<engine::Graphic> _imgHand;
    engine::Handle<engine::Text> _txtCaption;
    engine::Vec2 _startPos_1;
    engine::Vec2 _startPos_2;
    engine::Vec2 _endPos_1;
    engine::Handle<ElementObject> _targetElementObject;
    engine::TweenHandle _sequence;
    engine::TweenHandle _tweener;

    engine::Vec2 _handWorld;
    // The second phase's current loop and the end it heads for.
    long _loopIndex = 0;
    engine::Vec2 _loopEnd;

    engine::Event<ElementObject*>::Token _endDragToken = 0;
    engine::Event<ElementObject*>::Token _deleteToken = 0;
    engine::Event<>::Token _combineToken = 0;
};

}  // namespace Varnel
