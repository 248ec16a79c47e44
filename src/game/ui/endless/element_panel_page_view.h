#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// The page dots under the element panel: one dot per page up to the number of dots, and
// a marker on the current one. Follows ElementPanelUI::OnPageChanged while shown.
class ElementPanelPageView : public engine::Component {
  public:
    // A row of `count` dots filling `parent`, each with its marker.
    static ElementPanelPageView* Build(engine::GameObject& parent, int count);

    void ShowPage(int current, int last);

    int ShownDotCount() const;
    // The dot whose marker is lit; -1 when none.
    int CurrentMarker() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LayOutShownDots(int shown);

    std::vector<engine::Handle<engine::GameObject>> _goNodeArr;
    std::vector<engine::Handle<engine::GameObject>> _goOnIconArr;
    engine::Event<int, int>::Token _pageToken = 0;
};

}  // namespace Varnel
