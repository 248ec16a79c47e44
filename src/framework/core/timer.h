#pragma once

namespace Korvane {

// A cooldown on the game clock.
class Timer {
  public:
    virtual ~Timer() = default;

    // Stores the cooldown and starts it: expires `cooldown` seconds from now.
    void SetCooldownTime(float cooldown);
    // Restarts the stored cooldown from now.
    void StartTimer();
    // True once the deadline has been reached, unless time is stopped.
    bool CheckTimer() const;

  protected:
    double timer = 0.0;  // deadline in game seconds
    float cooldownTime = 0.0f;
    double timerStop = 0.0;
    bool isStoppingTime = false;
    bool isStartCountDown = false;

    static double Now();
};

}  // namespace Korvane
