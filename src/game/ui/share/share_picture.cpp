/*
 * Draws a share card on an off-screen stage with a runtime of its own: it puts up a canvas, fills
 * it through BuildShareCard, lets time pass and takes the shot.
 */
#include "game/ui/share/share_picture.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/gallery/gallery_stage.h"

namespace Varnel {
namespace {

// Long enough for the labels to settle their sizes.
constexpr double SETTLE_SECONDS = 0.1;

}  // namespace

bool WriteShareCardPng(const ShareCard& card, const std::filesystem::path& file) {
    GalleryStage stage(SHARE_CARD_SIZE, file.parent_path());
    if (!stage.IsReady()) {
        engine::Log::Warning("Share: no off-screen target to draw the card on");
        return false;
    }
    engine::Canvas* canvas =
        engine::CreateCanvas(stage.Runtime(), "ShareCard", engine::SortingLayer::UIMenu);
    canvas->SetSize(SHARE_CARD_SIZE);
    BuildShareCard(*canvas->gameObject(), card);
    // The step has to come between building and shooting, or the labels would be caught before
    // their sizes settle.
    stage.Step(SETTLE_SECONDS);
    return stage.ShotTo(file);
}

}  // namespace Varnel
