/*
 * Holds one process-wide function that finds the challenge hints and calls it afresh on each
 * lookup.
 */
#include "game/modes/challenge_hints.h"

namespace Varnel {
namespace {

// A function-local static is built on first use, so callers need no start-up order.
std::function<IChallengeHints*()>& Source() {
    static std::function<IChallengeHints*()> source;
    return source;
}

}  // namespace

void SetChallengeHints(std::function<IChallengeHints*()> source) {
    Source() = std::move(source);
}

IChallengeHints* ChallengeHints() {
    return Source() ? Source()() : nullptr;
}

}  // namespace Varnel
