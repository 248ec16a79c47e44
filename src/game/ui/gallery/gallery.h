#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Varnel {

struct SceneContext;

// Writes pictures for people to look at: one PNG per widget kind and per registered view
// (the loading view mid-fill, a toast, a popup settled and mid-animation, rich text with
// emoji and colour spans), on a 1080x1920 canvas into `dir`/1080x1920 and on a 1080x2400
// one into `dir`/1080x2400. Needs no window and no app: it makes its own off-screen
// targets and runtimes; `registerGameViews` files the game's views in each of them, built
// with the context of the stage's sample player (the common views are always there). Returns the
// process exit code (0 when every picture was written).
//
// The comfort settings every picture is taken with come from `settings` (the command
// line's --set values): text_scale=100|115|130 (percent), reduced_motion=1,
// colour_blind=1, hide_finished=1; without them, all off. Whatever they are, a few
// pictures named comfort_* show every comfort setting on, the settings popup among them.
int RunGallery(const std::string& dir,
               const std::function<void(const SceneContext&)>& registerGameViews = {},
               const std::map<std::string, std::string>& settings = {});

class GalleryStage;

// One popup as the player would meet it over the open ads of a screen.
struct PopupUnderAds {
    std::string identifier;
    // The collapsible banner had opened and the medium rectangle showed before it came.
    bool adsWereOpen = false;
    // What of the popup lay under an ad once it had settled ("button Close under
    // MediumRectangle"); empty when the ads kept clear of it.
    std::vector<std::string> covered;
};
// Puts the simulated ads on the stage (StageAds), then for every popup (each view of the
// popup layer and the system dialog) opens the banner and the rectangle as a screen has
// them, opens the popup as the gallery shows it, lets it settle and hands it to `seen`
// while it is open, then closes it. The stage needs the sample player and the views.
void VisitPopupsUnderAds(GalleryStage& stage,
                         const std::function<void(const PopupUnderAds&)>& seen);

}  // namespace Varnel
