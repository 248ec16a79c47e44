#pragma once

#include <string>
#include <string_view>

namespace Varnel {

// The rich-text picture of an emoji of the shared sheet ("<sprite index=N>"), for the
// icons of buttons; `fallback` when the sheet lacks it.
std::string IconMarkup(std::string_view emoji, std::string_view fallback);

// The element picture of a catalogue symbol index.
std::string SpriteMarkup(int symbolIndex);

}  // namespace Varnel
