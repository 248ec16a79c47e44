#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/content/element_info.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

class GameManager;

// One element's picture and name, optionally a button: the library tiles, the cards of
// the detail and hint popups and the recipe rows. Without an element it hides its
// content (an empty tile keeps its place in the grid).
class ElementUIView : public engine::Component {
  public:
    using Action = std::function<void()>;

    struct Look {
        float emojiSize;
        float nameSize;
        // A white rounded card behind the picture; otherwise the widget is bare.
        bool card = true;
    };

    // A widget placed at `anchor` of `parent` (view builder rules).
    static ElementUIView* Create(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                                 const Look& look);

    // Shows `id` from `catalogue` (the current mode's table), with the action a press runs.
    // An empty id hides the content and changes nothing else.
    void SetData(const GameManager& catalogue, const std::string& id, Action onButtonClicked = {});
    // Shows the entry's picture and name, keeping the id and visibility; nothing without
    // an entry.
    void SetData(const ElementInfo* elementInfo, Action onButtonClicked = {});

    const std::string& Id() const { return _id; }
    const ElementInfo* Data() const { return _data; }
    // Whether the picture and name are shown.
    bool IsShown() const;
    const std::string& NameText() const;
    const std::string& EmojiText() const;
    engine::Button* GetButton() const { return _button.Get(); }

  private:
    // `info` is the entry of `id`, null when the table lacks it.
    void ShowId(const std::string& id, const ElementInfo* info, Action onButtonClicked);
    void ShowEntry(const ElementInfo& info);
    void OnButtonClicked();

    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _txtName;
    engine::Handle<engine::Text> _txtEmoji;
    std::string _id;
    const ElementInfo* _data = nullptr;
    Action _onButtonClicked;
};

// SetData on a widget that may be gone.
template <class Data>
void SetViewData(const engine::Handle<ElementUIView>& view, const Data& data) {
    if (ElementUIView* v = view.Get()) {
        v->SetData(data);
    }
}
inline void SetViewData(const engine::Handle<ElementUIView>& view, const GameManager& catalogue,
                        const std::string& id) {
    if (ElementUIView* v = view.Get()) {
        v->SetData(catalogue, id);
    }
}

}  // namespace Varnel
