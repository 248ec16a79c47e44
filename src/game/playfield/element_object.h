#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/object_template.h"
#include "framework/pool/pool.h"  // PooledObject reads its pool inline
#include "framework/pool/pooled_object.h"
#include "game/content/element_info.h"
#include "game/playfield/line_type.h"
#include "game/playfield/physics_2d.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_handle.h"

namespace Korvane {
class PoolManager;
}  // namespace Korvane

namespace Varnel {

class GameManager;
class GameModeController;
class LineObject;
class SortingGroup;

// A piece on the play field: a white pill with the element's emoji on the left and its
// name on the right. It follows the finger while dragged, marks the piece under it as the
// drop target, links itself to nearby pieces, and plays the game's reactions (merge pop,
// cannot-merge flash, shake, sparkle highlight, shrink-away). Pieces come from the element
// pool and go back there instead of being destroyed.
//
// The piece's position is the centre of its emoji; the pill extends to the right of it,
// and MiddleX() is the offset of the pill's middle, which a dragging finger holds.
class ElementObject : public Korvane::PooledObject {
  public:
    static constexpr int MAX_LINE_DOT_TO_ELEMENT = 6;
    static constexpr int MAX_LINE_ELEMENT_TO_ELEMENT = 50;
    static constexpr int NORMAL_SORTING_ORDER = 3;
    static constexpr int SHRINKING_SORTING_ORDER = 5;
    static constexpr int HIGHLIGHT_SORTING_ORDER = 10000;

    enum class EDragState { Normal = 0, Dragging = 1 };

    ElementObject() = default;
    // Lets go of its box, should the box outlive it.
    ~ElementObject() override;

    // What the piece template builds around the piece.
    struct Parts {
        SortingGroup* sortingGroup = nullptr;
        BoxCollider2D* boxCollider2D = nullptr;
        engine::GameObject* fxSparkle = nullptr;
        engine::GameObject* fxCannotMerge = nullptr;
        engine::GameObject* fxMerge = nullptr;
        Korvane::ObjectTemplate line;
        ContactFilter2D contactFilter2D = ContactFilter2D::Only(PhysicsLayer::ELEMENT);
    };
    void SetParts(const Parts& parts);

    // Each time the piece is taken from the pool: shows element `id` of `catalogue` (the
    // current mode's table), all effects off, normal state, label fitted to the text. The
    // piece takes its link lines from `pools`, its own pool's manager.
    void Init(const GameManager& catalogue, Korvane::PoolManager& pools, const std::string& id);
    // The play field the piece lies on, handed by the field as it places the piece; null
    // once that field is gone.
    void SetField(GameModeController* field);
    GameModeController* Field() const;
    void UpdateText();
    // Normal look and order, no longer a drop target; scales back to 1.
    void ResetState();

    void StartDrag();
    // Deletes the piece when dropped on the panel, else combines it with the drop target.
    void EndDrag();
    void TryCombineElement();
    // After a drop: the piece still on the field moves clear of whatever it hides or is
    // hidden by, once its shake (of a failed combination) is over.
    void SettleClear();

    void PlayIngredientEffect();
    void PlayTargetElementEffect(ElementObject* target);
    void PlayShakeEffect();
    void PlaySparkleVFX();
    void PlayMergeVFX();
    void PlayCannotMergeVFX();
    // Puts the sparkle on this piece and opens the highlight popup over it, one frame after
    // closing an earlier one. `callbackEndHighlight` goes to the popup.
    void HighlightElement(std::function<void()> callbackEndHighlight);
    // Shrinks to nothing in 0.2 s, then goes back to the pool.
    void ReturnToPoolAnim();
    // Glides to `position` (world) over `seconds`; a new drag stops it where it is.
    void EaseTo(engine::Vec2 position, double seconds);

    // Offset from the piece's position to the middle of its label, in world units.
    float MiddleX() const;
    // The label's size in world units, before the piece's scale.
    engine::Vec2 LabelSize() const { return {_labelWidth, _labelHeight}; }

    // --- links -----------------------------------------------------------------------
    // A piece line: not linked to that piece yet. A dot line: one more keeps the dot
    // lines below MAX_LINE_DOT_TO_ELEMENT minus the piece lines.
    bool CanConnectLine(ELineType type, const ElementObject* elementObject) const;
    // MAX_LINE_ELEMENT_TO_ELEMENT piece lines: no new piece link at either end.
    bool HasAllPieceLines() const;
    void ConnectLine(LineObject* line);
    void ConnectLine(LineObject* line, ElementObject* elementObject);
    void DisconnectLine(LineObject* line);
    void DisconnectLine(LineObject* line, ElementObject* elementObject);
    void TryLinkWithElement();
    void TryDisconnectDotToElementLine();
    void DisconnectAllLine();
    int LineCount(ELineType type) const;
    bool IsConnectedTo(const ElementObject* elementObject) const;

    // --- state -----------------------------------------------------------------------
    // The piece's world position, cheap to ask many times a frame.
    engine::Vec2 FieldPosition() const { return _fieldPosition.Get(transform()); }
    const std::string& Id() const { return _id; }
    const ElementInfo* Data() const { return _data; }
    SortingGroup* GetSortingGroup() const;
    BoxCollider2D* Collider() const { return _boxCollider2D.Get(); }
    const std::string& IconText() const { return _txtIcon; }
    const std::string& NameText() const { return _txtName; }
    EDragState SpriteState() const { return _spriteState; }
    bool IsDragging() const { return _isDragging; }
    bool IsTargetIngredient() const { return _isTargetIngredient; }
    ElementObject* TargetElement() const { return _targetElement.Get(); }
    engine::GameObject* FXSparkle() const { return _goFXSparkle.Get(); }
    engine::GameObject* FXCannotMerge() const { return _goFXCannnotMerge.Get(); }
    engine::GameObject* FXMerge() const { return _goFXMerge.Get(); }
    bool IsShaking() const;

  protected:
    void Update() override;
    void Render(engine::RenderList& list) override;
    void OnDisable() override;

  private:
    using LineList = std::vector<engine::Handle<LineObject>>;

    void FitLabel();
    void HandleOnDragState();
    void SetSortingOrder(int order);
    void SetActive(engine::GameObject* fx, bool active);
    void KillScaleTween();
    LineList& LinesOf(ELineType type) { return _connectedLineDic[static_cast<size_t>(type)]; }
    const LineList& LinesOf(ELineType type) const {
        return _connectedLineDic[static_cast<size_t>(type)];
    }

    engine::Handle<engine::GameObject> _goFXSparkle;
    engine::Handle<engine::GameObject> _goFXCannnotMerge;
    engine::Handle<engine::GameObject> _goFXMerge;
    std::string _txtName;
    std::string _txtIcon;
    Korvane::ObjectTemplate _line;
    engine::Handle<Korvane::PoolManager> _pools;
    engine::Handle<GameModeController> _field;
    engine::Handle<SortingGroup> _sortingGroup;
    engine::Handle<BoxCollider2D> _boxCollider2D;
    ContactFilter2D _contactFilter2D;
    EDragState _spriteState = EDragState::Normal;
    std::array<LineList, 2> _connectedLineDic;
    std::vector<engine::Handle<ElementObject>> _connectedElements;
    std::vector<BoxCollider2D*> _result;
    std::vector<BoxCollider2D*> _dragResult;
    const ElementInfo* _data = nullptr;
    std::string _id;
    bool _isTargetIngredient = false;
    bool _isDragging = false;
    engine::Handle<ElementObject> _targetElement;
    engine::TweenHandle _tweenScale;
    engine::TweenHandle _tweenShake;
    engine::TweenHandle _tweenMove;

    // The label, in world units: its width and height, where its left edge and the name
    // start relative to the piece's position.
    float _labelWidth = 0.0f;
    float _labelHeight = 0.0f;
    float _labelLeft = 0.0f;
    float _nameStart = 0.0f;
    WorldPositionCache _fieldPosition;
};

}  // namespace Varnel
