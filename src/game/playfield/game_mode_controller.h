#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/core/observable_value.h"
#include "framework/core/singleton.h"
#include "game/content/game_mode_type.h"
#include "game/playfield/element_sorting_order_controller.h"
#include "game/playfield/mode_managers.h"
#include "game/playfield/physics_2d.h"
#include "game/playfield/piece_placement.h"

#include "engine/core/game_object.h"

namespace Varnel {

class BaseGameMode;
class DotAnimationController;
class ElementObject;

// Owns the play field: the holder every piece lives under, the area new pieces appear
// in, the game modes and the current one, and the single drag in progress. Spawns pieces,
// tracks hover and drag, turns a drop onto another piece into a combination (the current
// mode decides whether the pair combines), deletes pieces and clears the field.
//
// The required managers the field and its modes work with are taken from the registry
// once, as the controller wakes, and handed to each mode at Init. Without one of them the
// field logs which, and enters no mode and spawns nothing.
//
// Positions are world units (y up) unless a name says "screen": those take a point of the
// reference canvas (1080x1920, y down), the space of touches and UI rectangles.
class GameModeController : public Korvane::SingletonMono<GameModeController> {
  public:
    // A piece was deleted (double tap, dropped on the panel, or by the game).
    static inline engine::ClassEvent<ElementObject*> OnDeleteElement;
    // A drag ended, after the drop was handled (the piece may be back in its pool).
    static inline engine::ClassEvent<ElementObject*> OnEndDragElement;
    // A combination succeeded.
    static inline engine::ClassEvent<> OnCombineElement;
    // The player cleared the field: these pieces left it (back in their pool, where they
    // were on the field).
    static inline engine::ClassEvent<const std::vector<ElementObject*>&> OnClearField;
    // The game emptied the field (ClearAll: a new attempt, leaving a mode).
    static inline engine::ClassEvent<> OnFieldReset;

    Korvane::ObservableValue<bool> IsDragging{false};

    // --- scene wiring ------------------------------------------------------------------
    void SetHolder(engine::GameObject* holder) { _tfHolder = holder; }
    engine::GameObject* Holder() const { return _tfHolder.Get(); }
    void SetSpawnArea(BoxCollider2D* area) { _boxCollider2D = area; }
    // The dots drifting behind this field: they keep off its panel, and a piece dropped on
    // the panel is deleted. A field without them (a tool, a test) deletes nothing there.
    void SetDots(DotAnimationController* dots);
    DotAnimationController* Dots() const;
    // Which of the field's pieces are highlighted, and which one stays on top.
    ElementSortingOrderController& HighlightOrder() { return _highlightOrder; }
    // The mode is initialised with this controller and its managers at once.
    void AddGameMode(BaseGameMode* mode);
    std::vector<BaseGameMode*> GameModes() const;

    // --- modes ---------------------------------------------------------------------------
    BaseGameMode* ChallengeMode() const { return FindMode(EGameMode::Challenge); }
    BaseGameMode* HotMode() const { return FindMode(EGameMode::HotMode); }
    BaseGameMode* CurGameMode() const;
    // Exits the current mode, then enters the first mode of that kind. A kind this field
    // has no mode for is logged and changes nothing.
    void ChangeGameMode(EGameMode gameMode);

    // --- pieces --------------------------------------------------------------------------
    // At a random point of the spawn area.
    ElementObject* SpawnElement(const std::string& id);
    ElementObject* SpawnElement(const std::string& id, engine::Vec2 position);
    // A tapped-in piece: at a random point of the spawn area where its label is clear of
    // the other pieces and the screen's controls; when a few draws find none, at the clear
    // spot nearest the last one (or there, if the field has no room left).
    ElementObject* SpawnElementInClearSpot(const std::string& id);
    // Spawns and starts dragging at once: the piece follows the pointer until release.
    ElementObject* SpawnAndDragElement(const std::string& id, engine::Vec2 position);
    ElementObject* SpawnElementAtScreenPoint(const std::string& id, engine::Vec2 screenPoint);
    // What the element panel calls when a tile is pulled out under the finger.
    ElementObject* SpawnAndDragElementAtScreenPoint(const std::string& id,
                                                    engine::Vec2 screenPoint);
    void DeleteElement(ElementObject* elementObject);
    // Every piece back to its pool, without delete events; then OnFieldReset.
    void ClearAll();
    // The player's clear: every piece back to its pool, then OnClearField with them (not
    // OnFieldReset).
    void ClearAllByPlayer();
    // Deletes the piece (with its event) when it lies on the element panel.
    bool TryDestroyInvalidPosElement(ElementObject* elementObject);
    engine::Vec2 RandomPosInsideBounds() const;
    // The pieces on the field, in holder order.
    std::vector<ElementObject*> Pieces() const;

    // --- touches (from the pieces' handlers) -------------------------------------------
    void StartHoverObject(ElementObject* elementObject);
    void EndHoverObject();
    void StartDragObject(ElementObject* elementObject);
    void EndDragObject();
    ElementObject* CurDragObject() const;
    ElementObject* CurHoverObject() const;

    // The dragged piece `element1` was dropped on `element2`.
    void CombineElement(ElementObject* element1, ElementObject* element2);

    // --- the element panel -------------------------------------------------------------
    // The panel's rectangle on the reference canvas (the mode screen sets it when it lays
    // its panel out; nothing clears it but another call). Pieces dropped on it are deleted
    // and dots keep off it. Setting it updates the dots' exclusion at once.
    void SetPanelScreenRect(std::optional<engine::Rect> screenRect);
    const std::optional<engine::Rect>& PanelScreenRect() const { return _panelScreenRect; }
    // The mode screen's other controls over the field (buttons, score, money), canvas
    // rectangles: pieces are placed, and eased after a drop, clear of them.
    void SetCoveredScreenRects(std::vector<engine::Rect> screenRects);
    const std::vector<engine::Rect>& CoveredScreenRects() const { return _coveredScreenRects; }

    // --- keeping every piece in sight --------------------------------------------------
    // Where pieces may lie, on the canvas: what the camera shows, down to the panel's
    // bottom edge (the banner strip under the panel is no place for a piece).
    engine::Rect FieldScreenRect() const;
    // Moves `piece` at once so its label lies inside the field: a drag that went past the
    // canvas's edge stops at it, so nothing lands or combines out of sight.
    void KeepInside(ElementObject* piece);
    // Eases `piece` to the nearest spot where its label is clear of the other pieces, the
    // panel and the screen's controls, unless it is clear already (or no spot is near).
    void KeepClear(ElementObject* piece);
    // Where the piece's label lies on the canvas (at rest size).
    static engine::Rect LabelScreenRect(const ElementObject& piece);
    // Every piece but the dragged one back inside the field and clear of the panel and the
    // controls. Runs by itself once the screen changes shape (a resized window), when the
    // screen has laid its panel out again.
    void KeepEveryPieceInSight();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    BaseGameMode* FindMode(EGameMode gameMode) const;
    // The piece joins this field: under its holder, and told which field it lies on.
    void Adopt(ElementObject& piece);
    void ReturnEveryPiece();
    // The field as `piece` sees it: the screen, what covers it, and the other pieces.
    PiecePlacement::FieldRoom RoomFor(const ElementObject& piece) const;
    // Where `piece` would be clear, nearest first; none when it is clear already or no
    // spot is within reach.
    std::optional<engine::Vec2> NearestClearSpot(const ElementObject& piece) const;

    // The camera's shape the pieces were last kept in sight for.
    struct CameraShape {
        engine::Vec2 screen;
        float orthographicSize = 0.0f;
        bool operator==(const CameraShape&) const = default;
    };
    static CameraShape CurrentCameraShape();
    // A changed shape asks for KeepEveryPieceInSight, done once the panel is placed again.
    void NoteCameraShape();

    std::optional<ModeManagers> _managers;
    std::optional<CameraShape> _settledShape;
    bool _sightPending = false;
    engine::Handle<engine::GameObject> _tfHolder;
    engine::Handle<BoxCollider2D> _boxCollider2D;
    engine::Handle<DotAnimationController> _dots;
    ElementSortingOrderController _highlightOrder;
    std::vector<engine::Handle<BaseGameMode>> _gameModes;
    engine::Handle<BaseGameMode> _curGameMode;
    engine::Handle<ElementObject> _curDragObject;
    engine::Handle<ElementObject> _curHoverObject;
    std::optional<engine::Rect> _panelScreenRect;
    std::vector<engine::Rect> _coveredScreenRects;
};

}  // namespace Varnel
