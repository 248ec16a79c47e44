#pragma once

namespace Varnel {

// The two kinds of link line on the play field.
enum class ELineType { DotToElement = 0, ElementToElement = 1 };

}  // namespace Varnel
