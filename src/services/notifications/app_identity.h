#pragma once

namespace services {

// The game as the desktop knows it: the name of its desktop entry (without ".desktop"),
// of its installed icon and of its AppStream component.
inline constexpr const char* APP_ID = "org.elemix.Elemix";

}  // namespace services
