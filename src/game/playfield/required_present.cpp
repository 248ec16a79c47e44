/*
 * Turns a list of named presence flags into one yes or no, logging the false ones on the way; an
 * empty list counts as complete.
 */
#include "game/playfield/required_present.h"

#include "engine/log.h"

namespace Varnel {

bool RequiredPresent(std::initializer_list<RequiredManager> managers, const char* owner,
                     const char* consequence) {
    bool complete = true;
    for (const RequiredManager& manager : managers) {
        if (!manager.present) {
            engine::Log::Error(owner, ": the required manager ", manager.name, " is missing; ",
                               consequence);
            complete = false;
        }
    }
    return complete;
}

}  // namespace Varnel
