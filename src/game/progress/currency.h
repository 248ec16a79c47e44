#pragma once

#include <cstdint>

namespace Varnel {

enum class ECurrencyType { Money = 0 };

enum class ERewardType { Currency = 0 };

// A reward as the authored tables describe it.
struct RewardData {
    ERewardType type = ERewardType::Currency;
    ECurrencyType currencyType = ECurrencyType::Money;
    std::int32_t amount = 0;
};

}  // namespace Varnel
