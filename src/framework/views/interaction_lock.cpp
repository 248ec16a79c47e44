/*
 * Keeps holder ids beside a separate flag, so a lock can exist with no holder; every release ends
 * by clearing the flag if the list is then empty, whoever asked.
 */
#include "framework/views/interaction_lock.h"

#include <algorithm>

namespace Korvane {

void InteractionLock::Lock(const engine::Object* holder) {
    if (holder) {
        _holders.push_back(holder->Id());
    }
    _locked = true;
}

void InteractionLock::Release(const engine::Object* holder, bool force) {
    if (force) {
        _holders.clear();
    } else if (holder) {
        const auto found = std::find(_holders.begin(), _holders.end(), holder->Id());
        if (found != _holders.end()) {
            _holders.erase(found);
        }
    }
    if (_holders.empty()) {
        _locked = false;
    }
}

}  // namespace Korvane
