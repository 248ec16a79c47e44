// Every test program runs without a display or a sound card: SDL's dummy drivers are
// chosen before any test starts, unless the environment already names others.
#include <cstdlib>

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessEnvironment kHeadless;

}  // namespace
