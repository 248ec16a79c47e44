#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
}

namespace boot {

// Development switch for the process test of the save store (--set save_stress=1):
// the player record changes every frame (one point of score) so that every autosave
// writes, and each completed save and the loaded score go to the log as diagnostic
// lines. The test kills the game at random moments and checks that the next start
// loads at least the last score logged as saved.
class SaveStress : public engine::Component {
  public:
    static constexpr const char* SETTING = "save_stress";
    static constexpr const char* LOADED_LINE = "SAVE STRESS loaded score ";
    static constexpr const char* SAVED_LINE = "SAVE STRESS saved score ";

    // Adds the component to `host` when the switch is on. Call once the save is loaded.
    static void StartIfAsked(engine::GameObject& host);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Event<>::Token _savedToken = 0;
};

}  // namespace boot
