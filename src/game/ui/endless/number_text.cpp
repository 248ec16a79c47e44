/*
 * Formats a double for display, falling back to "0" for infinities and NaN.
 */
#include "game/ui/endless/number_text.h"

#include <cmath>
#include <sstream>

namespace Varnel {

std::string FormatNumber(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Below this bound the cast to long long can't overflow.
    constexpr double LARGEST_WHOLE = 1e15;
    if (value == std::floor(value) && std::fabs(value) < LARGEST_WHOLE) {
        return std::to_string(static_cast<long long>(value));
    }
    std::ostringstream text;
    // Seven significant digits: 12.3456789 prints as 12.34568.
    text.precision(7);
    text << value;
    return text.str();
}

}  // namespace Varnel
