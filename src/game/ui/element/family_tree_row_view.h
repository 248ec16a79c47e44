#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "game/content/element_info.h"
#include "game/progress/family_tree_layout.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

// One line of the family tree popup: the lines joining it to its parent, the open/closed
// mark, the element's picture and name, and a short tag (repeats, elements not found yet).
// The whole line is a button: a tap opens or closes it.
class FamilyTreeRowView : public engine::ScrollCellView {
  public:
    static constexpr const char* CELL_IDENTIFIER = "FamilyTreeRow";

    static FamilyTreeRowView* Create(engine::GameObject& container, float width);

    struct Shape {
        float indent = 0.0f;  // canvas pixels per level
        float height = 0.0f;  // of the line, as the list places it
    };
    // `onTap` runs on a tap of a line that can open.
    void SetData(const FamilyTreeRow& row, const ElementInfo* info, const std::string& tag,
                 Shape shape, std::function<void()> onTap);

    engine::Button* GetButton() const { return _button.Get(); }
    const std::string& NameText() const;
    const std::string& MarkText() const;
    const std::string& TagText() const;

  private:
    // The guide pieces, made as a line first needs them and reused after.
    engine::GameObject* Guide(size_t index);
    void PlaceGuides(const FamilyTreeRow& row, Shape shape);

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::GameObject> _background;
    engine::Handle<engine::GameObject> _mark;
    engine::Handle<engine::Text> _txtMark;
    engine::Handle<engine::Text> _txtEmoji;
    engine::Handle<engine::Text> _txtName;
    engine::Handle<engine::Text> _txtTag;
    engine::Handle<engine::GameObject> _guides;
    std::vector<engine::Handle<engine::GameObject>> _guidePieces;
    float _width = 0.0f;
    std::function<void()> _onTap;
};

}  // namespace Varnel
