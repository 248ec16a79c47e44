#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline. Children belong to the sequence once
// added (they leave the manager, and their own handles read as ended) and are driven by
// the sequence's time; loops of the sequence replay them. Callbacks may append to the
// sequence and kill or complete it (the step ends there; completing plays every child to
// its end) or any other tween.
class Sequence : public Tween {
  public:
    Sequence();

    // Places `tween` at the current end of the timeline.
    Sequence& Append(TweenPtr tween);
    // Places `tween` at the start time of the last appended or inserted one.
    Sequence& Join(TweenPtr tween);
    // Places `tween` at `time` seconds from the start; the timeline grows as needed.
    Sequence& Insert(double time, TweenPtr tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);

  protected:
    void Apply(float e) override;
    void Rewind() override;

  private:
    struct Entry {
        double at = 0.0;
        TweenPtr tween;
        std::function<void()> callback;
    };

    void Place(double at, TweenPtr tween);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    double lastPosition_ = -1.0;
};

}  // namespace engine
