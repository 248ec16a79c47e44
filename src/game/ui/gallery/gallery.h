#pragma once

#include <functional>
#include <string>

namespace Varnel {

// Writes pictures for people to look at: one PNG per widget kind and per registered view
// (the loading view mid-fill, a toast, a popup settled and mid-animation, rich text with
// emoji and colour spans), on a 1080x1920 canvas into `dir`/1080x1920 and on a 1080x2400
// one into `dir`/1080x2400. Needs no window and no app: it makes its own off-screen
// targets and runtimes; `registerGameViews` files the game's views in each of them (the
// common views are always there). Returns the process exit code (0 when every picture
// was written).
int RunGallery(const std::string& dir, const std::function<void()>& registerGameViews = {});

}  // namespace Varnel
