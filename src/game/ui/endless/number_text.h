#pragma once

#include <string>

namespace Varnel {

// A number as the game's texts print "{0}": whole values without decimals ("120"),
// others with the digits they need ("12.5").
std::string FormatNumber(double value);

}  // namespace Varnel
