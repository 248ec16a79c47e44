/*
 * Answers tier band counts from the stored dictionary, not by counting elements; a stored 0
 * returns without a log entry.
 */
#include "game/content/element_data_so.h"

#include "engine/log.h"

namespace Varnel {

int ElementDataSO::GetGroupElementCount(int group) const {
    const auto found = _tierGroupDict.find(group);
    if (found == _tierGroupDict.end()) {
        engine::Log::Error("Element table has no tier group ", group);
        return 0;
    }
    return found->second;
}

}  // namespace Varnel
