#pragma once

#include <functional>
#include <map>
#include <string>

namespace Varnel {

// Writes pictures for people to look at: one PNG per widget kind and per registered view
// (the loading view mid-fill, a toast, a popup settled and mid-animation, rich text with
// emoji and colour spans), on a 1080x1920 canvas into `dir`/1080x1920 and on a 1080x2400
// one into `dir`/1080x2400. Needs no window and no app: it makes its own off-screen
// targets and runtimes; `registerGameViews` files the game's views in each of them (the
// common views are always there). Returns the process exit code (0 when every picture
// was written).
//
// The comfort settings every picture is taken with come from `settings` (the command
// line's --set values): text_scale=100|115|130 (percent), reduced_motion=1,
// colour_blind=1, hide_finished=1; without them, all off. Whatever they are, a few
// pictures named comfort_* show every comfort setting on, the settings popup among them.
int RunGallery(const std::string& dir, const std::function<void()>& registerGameViews = {},
               const std::map<std::string, std::string>& settings = {});

}  // namespace Varnel
