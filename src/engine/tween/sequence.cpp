/*
 * Plays child tweens and callbacks from one timeline position. The building methods add entries
 * and stretch the duration; Apply turns progress into seconds, fires the callbacks passed since
 * the last step and sets each child to its local time. Entries keep the order they were added in,
 * not time order, and Apply visits them in that order.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() : Tween(0.0) {
    // Apply multiplies progress by the duration, so another ease would warp the time of all the
    // children.
    SetEase(Ease::Linear);
}

// Appending 2 s and then 1 s puts them at 0 and 2 and makes the duration 3; joining 4 s then
// starts at 2 and stretches it to 6. A null tween changes nothing.
void Sequence::Place(double at, TweenPtr tween) {
    if (!tween) {
        return;
    }
    tween->inSequence_ = true;
    lastStart_ = at;
    SetDurationInternal(std::max(Duration(), at + tween->FullDuration()));
    entries_.push_back(Entry{at, std::move(tween), {}});
}

Sequence& Sequence::Append(TweenPtr tween) {
    Place(Duration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(double time, TweenPtr tween) {
    Place(std::max(0.0, time), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // Leaves lastStart_ alone, so a Join after an interval still starts with the last tween
    // placed.
    SetDurationInternal(Duration() + std::max(0.0, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    time = std::max(0.0, time);
    SetDurationInternal(std::max(Duration(), time));
    entries_.push_back(Entry{time, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Rewind() {
    // Goes backwards so that, where two children drive the same value, the one added first is
    // replayed last.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->tween->started_) {
            it->tween->ReplayAt(it->tween->Delay());
        }
    }
    lastPosition_ = -1.0;
}

void Sequence::Apply(float e) {
    const double position = e * Duration();
    if (position < lastPosition_) {
        // A new loop (or a yoyo turning back): children replay from their start.
        Rewind();
        if (position > 0.0) {
            lastPosition_ = 0.0;
        }
    }
    const double previous = lastPosition_;
    // Set first: a callback that completes the sequence plays it on from here, once.
    lastPosition_ = position;
    // Entries may be appended by callbacks: walk by index.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.callback) {
            // The range excludes the previous position and includes the new one, so neighbouring
            // steps don't fire twice: a callback at 1.0 runs on 0.9 to 1.0 but not on 1.0 to 1.1.
            const bool crossed = entry.at > previous && entry.at <= position;
            const bool atStart = entry.at == 0.0 && previous < 0.0 && position >= 0.0;
            if (crossed || atStart) {
                // Copied because the callback may append entries, and a growing vector would leave
                // `entry` dangling.
                auto callback = entry.callback;
                callback();
                if (!IsActive()) {
                    return;  // killed or completed by the callback: this step is over
                }
            }
            continue;
        }
        Tween& child = *entry.tween;
        const double local = position - entry.at;
        // A child stays unstarted until its time comes. Once started it is set on every step, held
        // at its start or its end when the position lies outside its span.
        if (local < 0.0 && !child.started_) {
            continue;
        }
        child.ReplayAt(std::clamp(local, 0.0, child.FullDuration()));
    }
}

}  // namespace engine
