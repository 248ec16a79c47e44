/*
 * Renders the catalogue's composed pictures as pages of a grid and takes a shot of each page.
 * ShootContactSheets collects the pictures once, then for each page builds a canvas, steps the
 * stage, checks for ads lying over the labels, shoots, and destroys the canvas again. An ad over a
 * picture is logged as an error but doesn't stop the run. Without a scene there are no pictures,
 * so no page is made.
 */
#include "game/ui/gallery/contact_sheets.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/all_config.h"
#include "game/ui/endless/endless_look.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/gallery/popups_under_ads.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr int COLUMNS = 6;
// Nine rows end above the banner the ad pages before leave on screen; a tenth hid under it.
constexpr int ROWS = 9;
// Cell sizes and the first row's offset are in canvas units; six columns of 172 take up 1032.
constexpr float CELL_WIDTH = 172.0f;
constexpr float CELL_HEIGHT = 170.0f;
constexpr float FIRST_ROW_Y = 190.0f;
constexpr float NAME_SIZE = 28.0f;

// One grid cell: the sprite to draw and the name of the first element found using it.
struct Picture {
    int symbolIndex = 0;
    std::string name;
};

// The composed pictures of the catalogue in table order, main elements first.
std::vector<Picture> ComposedPictures(const engine::EmojiSheet& sheet, const SceneContext* scene) {
    std::vector<Picture> pictures;
    if (!scene) {
        return pictures;
    }
    const AllConfig* config = &scene->allConfig;
    std::set<int> seen;
    auto add = [&](const ElementDic& elements) {
        for (const auto& [id, info] : elements) {
            // Elements may share a picture, and the set lets each symbol in once. Since the main
            // elements are added first, their name wins over one from the hot mode table.
            if (sheet.IsComposed(info.symbolIndex) && seen.insert(info.symbolIndex).second) {
                pictures.push_back({info.symbolIndex, info.name});
            }
        }
    };
    add(config->ElementConfig().ElementData().elementDic);
    add(config->HotModeElementConfigDic());
    return pictures;
}

engine::GameObject* ContactPage(GalleryStage& stage, const std::vector<Picture>& pictures,
                                std::size_t first, int page, int pages) {
    engine::Canvas* canvas =
        engine::CreateCanvas(stage.Runtime(), "Contact sheet", engine::SortingLayer::UIMenu);
    canvas->SetSize(stage.CanvasSize());
    engine::GameObject* root = canvas->gameObject();
    CreateLabel(*root, "Heading",
                "Composed pictures at tile size (" + std::to_string(page) + "/" +
                    std::to_string(pages) + ")",
                {.size = Style::SMALL_SIZE, .bold = true}, TOP, {0, 70}, {1040, 80});
    // Centres the columns on the canvas: 172 * 5 / 2 puts the first at x -430 and the last at
    // +430.
    const float left = -CELL_WIDTH * (COLUMNS - 1) / 2.0f;
    // The second condition ends the last page early when fewer pictures are left than cells.
    for (int cell = 0; cell < COLUMNS * ROWS && first + cell < pictures.size(); ++cell) {
        const Picture& picture = pictures[first + cell];
        // Cell 8 falls in column 2 of row 1, which gives x -86 and y 360.
        const float x = left + CELL_WIDTH * (cell % COLUMNS);
        const float y = FIRST_ROW_Y + CELL_HEIGHT * (cell / COLUMNS);
        CreateLabel(*root, "Picture " + picture.name,
                    "<sprite index=" + std::to_string(picture.symbolIndex) + ">",
                    {.size = EndlessLook::TILE_EMOJI_SIZE}, TOP, {x, y},
                    EndlessLook::TILE_EMOJI_BOX);
        // The name starts one picture box below the picture's own y and wraps within the cell,
        // less a gap of 4 to the neighbouring names.
        CreateLabel(*root, "Name " + picture.name, picture.name,
                    {.size = NAME_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                    {x, y + EndlessLook::TILE_EMOJI_BOX.y}, {CELL_WIDTH - 4, 74});
    }
    return root;
}

// A picture under an ad that the pages before left on screen is one nobody looks at.
void ReportPicturesUnderAds(engine::Runtime& rt, const engine::GameObject& page, int number) {
    // Without the simulated network or its overlay there are no ads to compare with, so nothing is
    // reported.
    const auto* network = rt.FindObjectOfType<services::SimulatedAdNetwork>();
    const services::SimAdOverlay* overlay = network ? network->Overlay() : nullptr;
    if (!overlay) {
        return;
    }
    const std::vector<services::SimAdOverlay::ShownAd> ads = overlay->AdsOnScreen();
    // Goes through all direct children of the page, so the heading and the names are checked as
    // well as the pictures.
    for (const auto& label : page.Children()) {
        const engine::Rect bounds = engine::RectTransform::PlacementOf(*label).CanvasBounds();
        for (const std::string& ad : AdsOver(bounds, ads)) {
            engine::Log::Error("Gallery: contact sheet ", number, ": ", label->name(),
                               " lies under the ", ad);
        }
    }
}

}  // namespace

void ShootContactSheets(GalleryStage& stage) {
    const std::vector<Picture> pictures = ComposedPictures(stage.Text().Sheet(), stage.Scene());
    const std::size_t perPage = COLUMNS * ROWS;
    // Division rounded up: with 54 cells a page, 54 pictures need one page and 55 need two, while
    // none gives zero pages.
    const int pages = static_cast<int>((pictures.size() + perPage - 1) / perPage);
    for (int page = 0; page < pages; ++page) {
        engine::GameObject* root = ContactPage(stage, pictures, page * perPage, page + 1, pages);
        // Time passes before the check and the shot, so both see the page after the stage has run
        // with it.
        stage.Step(0.1);
        ReportPicturesUnderAds(stage.Runtime(), *root, page + 1);
        stage.Shot("contact_sheet_" + std::to_string(page + 1));
        // The page is removed and the stage stepped once more before the next is built, so that
        // two sheets don't overlap in a shot.
        stage.Runtime().Destroy(root);
        stage.Step(GalleryStage::DT);
    }
}

}  // namespace Varnel
