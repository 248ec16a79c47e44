#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/playfield/field_undo.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varnel {

class ElementObject;

// The undo button of a mode screen: while the screen is shown it remembers what the
// player's deletes, clears and panel drops take off the play field, and a tap puts the
// last removal back, piece by piece where it lay. A screen hosts it with one call:
//
//     UndoButton::Create(root, anchor, offset);
//
// The history starts empty each time the screen shows and whenever the game empties the
// field itself; the button fades while there is nothing to undo. Undo only places pieces: the
// player record never changes through it.
class UndoButton : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "UndoButton";
    // The round button with the undo arrow, placed like ViewBuilder::CreateRect.
    static UndoButton* Create(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 offset);

    // Puts the last removal back on the field; false when there was nothing to undo.
    bool Undo();
    const FieldUndo& History() const { return _history; }
    engine::Button* GetButton() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RememberOne(const ElementObject* piece);
    void RememberClear(const std::vector<ElementObject*>& pieces);
    void ShowState();

    FieldUndo _history;
    uint64_t _deleteToken = 0;
    uint64_t _clearToken = 0;
    uint64_t _resetToken = 0;
};

}  // namespace Varnel
