#pragma once

#include <initializer_list>

namespace Varnel {

// A manager something cannot work without, and whether the runtime has it.
struct RequiredManager {
    const char* name;
    bool present;
};

// True when every one of `managers` is present; otherwise an error line for each one
// missing ("<owner>: the required manager <name> is missing; <consequence>"), so the log
// names all of them at once.
bool RequiredPresent(std::initializer_list<RequiredManager> managers, const char* owner,
                     const char* consequence);

}  // namespace Varnel
