#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The mark of every button that starts a rewarded video, so the player knows before the
// press that a video comes: the clapper board of the shared emoji sheet, before a button's
// words or, on a round icon button, on a small badge at its top-left corner.
namespace Varnel::VideoMark {

// The mark as rich text.
std::string Markup();
// A button's words after the mark: "<mark> Claim".
std::string Label(std::string_view words);
// Puts the badge on a round button (its rectangle is the disc); it lets touches through
// to the button.
void AddBadge(engine::GameObject& roundButton);

}  // namespace Varnel::VideoMark
