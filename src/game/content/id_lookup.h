#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Varnel {

// Element id -> small index, in one flat open-addressed array. The hint looks up every
// unlocked id on each call; short ids hash in a few instructions here, where a general
// map spends most of the search.
class IdLookup {
  public:
    void Build(const std::vector<std::string>& ids);
    // The index of `id` in `ids`, the list the lookup was built from (read again to
    // confirm a match); -1 when absent.
    int Find(std::string_view id, const std::vector<std::string>& ids) const;

  private:
    struct Slot {
        uint32_t hash = 0;
        int index = -1;
    };
    static uint32_t Hash(std::string_view id);

    std::vector<Slot> _slots;  // a power of two, at most half full
};

}  // namespace Varnel
