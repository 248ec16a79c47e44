#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Varnel {

class ProgressionManager;

// A bar with "unlocked/total" of one tier group (the progression popup's rows).
class ProgressBar : public engine::Component {
  public:
    // A track with its fill and the count over it, filling `parent`.
    static ProgressBar* Build(engine::GameObject& parent);

    // The figures of `group` as `progression` counts them.
    void SetData(const ProgressionManager& progression, int group);
    float Fill() const;
    const engine::Text* Label() const { return _txtProgress.Get(); }

  private:
    engine::Handle<engine::Image> _imgFill;
    engine::Handle<engine::Text> _txtProgress;
};

}  // namespace Varnel
