#pragma once

namespace services {

// Where the ads sit on the reference canvas (1080 wide). Screens keep the bottom strip
// free for the banner, so it never covers the element panel or a button.
namespace AdLayout {

// The bottom banner: 50 density-independent units at the phone's density of 3.
inline constexpr float BANNER_HEIGHT = 150.0f;

}  // namespace AdLayout

}  // namespace services
