#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Runtime;
}

namespace Varnel {

class AllConfig;
class UserData;

// Crafts elements into `user` from the catalogue's recipes, in table order, each made
// from two elements already held, until `size` are unlocked (or nothing more can be).
void CraftSampleCollection(const AllConfig& config, UserData& user, std::size_t size);

// The sample player's newest element, which the element popup shows; empty without one.
std::string SampleElement(const UserData& user);

// Puts the catalogue, the pools, the combination service and a player who has crafted
// a few dozen elements on the stage, with their "more to find" counts and a few tried
// pairs, so the pictures show a game in progress. False
// (with a log line) when the generated catalogue is missing.
bool StageSamplePlayer(engine::Runtime& rt);

}  // namespace Varnel
