#pragma once

#include "engine/core/component.h"

namespace services {

// What the ads keep clear of. A popup's card and buttons, and a tutorial's pointer and
// words, are what the player is about to press or read: while any of them is on screen,
// no ad opens over the game. The collapsible banner stays a strip (it is asked for
// without its collapsible request, and one that has opened is replaced by a strip) and
// the medium rectangle stays hidden. The banner strip itself may stay: the screens and
// popups keep the bottom strip free for it.
namespace AdClearScreen {

// True while a popup is shown (anything active in the view manager's popup layer, from
// the moment its opening starts, or the system dialog) or a KeepsScreenClearOfAds object
// is active.
bool MustStayClear();

}  // namespace AdClearScreen

// Put on the object of a tutorial step that is not a popup (a panel over a screen), or of
// a screen whose buttons fill what an opened ad would cover (the home screen): while the
// object is active in the scene, the screen stays clear of ads.
class KeepsScreenClearOfAds : public engine::Component {
  public:
    // Whether any living one is active in the scene now.
    static bool AnyShown();

  protected:
    void Awake() override;
};

}  // namespace services
