#pragma once

namespace engine {

// The browser page's side of the platform (the web build only): the phone keyboard
// through a hidden text field the page owns, the keyboard's height from the page's
// visual viewport, haptics through the browser's vibration call, and the files the page
// downloads after the first screen (the music). Called once the window exists.
void InstallPageServices();

}  // namespace engine
