/*
 * Composes a static card on a canvas of its own: a large bold word and a row of four sprite
 * pictures written as label text, both placed from the same {0.5, 0.5} point with fixed offsets.
 */
#include "boot/splash.h"

#include "engine/app/app.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"

namespace boot {
namespace {

// Water, Fire, Earth and Air: the four elements every game starts with.
constexpr const char* kStarters =
    "<sprite index=2815> <sprite index=2814> <sprite index=2599> <sprite index=158>";

}  // namespace

void BuildSplash(engine::Runtime& rt) {
    engine::Canvas* canvas = engine::CreateCanvas(rt, "Splash", engine::SortingLayer::UIMenu);
    // Current() is null when no App object exists, and the canvas then keeps the size CreateCanvas
    // gave it. On a 1080x2400 output the app's canvas is 1080 by 2400 instead of 1920 high.
    if (engine::App* app = engine::App::Current()) {
        canvas->SetSize(app->CanvasSize());  // centred on taller phones too
    }
    engine::GameObject& root = *canvas->gameObject();
    Korvane::ViewBuilder::LabelStyle title;
    title.size = 150.0f;
    title.bold = true;
    title.color = Korvane::ViewStyle::INK;
    Korvane::ViewBuilder::CreateLabel(root, "Title", "Elemix", title, {0.5f, 0.5f}, {0.0f, -60.0f},
                                      {900.0f, 200.0f});
    Korvane::ViewBuilder::LabelStyle starters;
    starters.size = 96.0f;
    Korvane::ViewBuilder::CreateLabel(root, "Starters", kStarters, starters, {0.5f, 0.5f},
                                      {0.0f, 110.0f}, {700.0f, 130.0f});
}

}  // namespace boot
