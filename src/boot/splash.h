#pragma once

namespace engine {
class Runtime;
}

namespace boot {

// The title card shown while the first scene brings the services up.
void BuildSplash(engine::Runtime& rt);

}  // namespace boot
