#pragma once

namespace Varnel {

// The ranks the profile popup shows. Made up on every start, never saved.
struct UserRank {
    int Daily = 0;
    int Monthly = 0;
    int AllTime = 0;

    // Fresh figures from engine::Random: Daily in [100, 200), Monthly in [2000, 4000),
    // AllTime in [30000, 60000).
    static UserRank Draw();
};

}  // namespace Varnel
