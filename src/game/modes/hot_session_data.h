#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Varnel {

// One play of one hot craft level; nothing of it is saved.
struct HotSessionData {
    enum class EState { Playing = 0, Win = 1, Lose = 2 };

    int level = 0;
    // The level's starting elements in their order, then each new find.
    std::vector<std::string> elementList;
    EState state = EState::Playing;

    // Appends `id` unless the session holds it already; true when it was new.
    bool TryAddNewElement(const std::string& id) {
        if (std::find(elementList.begin(), elementList.end(), id) != elementList.end()) {
            return false;
        }
        elementList.push_back(id);
        return true;
    }
};

}  // namespace Varnel
