// A busy play-field frame drawn headless with the software renderer at 1080x1920: 60
// labelled emoji pieces (pill, shadow, emoji and name) and 200 link lines. Reports frames
// per second, draw calls per frame and how many pictures were rasterised after the first
// frame (should be 0).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/render_device.h"
#include "engine/render/render_list.h"
#include "engine/render/text_renderer.h"

namespace {

using namespace engine;

const char* const NAMES[] = {"Water", "Fire",  "Earth", "Air",   "Steam", "Lava",
                             "Mud",   "Stone", "Sand",  "Glass", "Rain",  "Cloud"};

struct Piece {
    Vec2 center;  // canvas pixels
    std::string markup;
};

std::vector<Piece> MakePieces() {
    std::vector<Piece> pieces;
    for (int i = 0; i < 60; ++i) {
        // Four columns and fifteen rows: piece 59 is in column 3, row 14, so its centre is (930,
        // 1826), inside the 1080x1920 canvas.
        Vec2 center{150.0f + (i % 4) * 260.0f, 90.0f + (i / 4) * 124.0f};
        // The running number keeps every label different even though the names repeat every twelve
        // pieces: 1 gives "Fire 1" and 13 gives "Fire 13".
        pieces.push_back({center, "<sprite index=" + std::to_string(2800 + i) + "> " +
                                      NAMES[i % 12] + " " + std::to_string(i)});
    }
    return pieces;
}

// Adds two commands per piece and one per link, so 60 pieces and 200 links make 320. The camera
// must be the one the painter uses, or the links miss their pieces.
void SubmitFrame(RenderList& list, TextRenderer& text, const Camera2D& camera,
                 const std::vector<Piece>& pieces, const std::vector<std::pair<int, int>>& links) {
    // The same list serves every frame; without this, each frame would add its commands to those
    // of the last.
    list.Clear();
    const TextStyle style{.size = 34.0f};
    for (const Piece& piece : pieces) {
        // The pill follows the measured label, with 28 pixels to spare at either side.
        Vec2 size = text.MeasureRichText(piece.markup, style);
        list.Add(
            {.order = 3,
             .shape = RoundedRectCommand{
                 .center = piece.center, .size = {size.x + 56.0f, 100.0f}, .shadow = Shadow{}}});
        list.Add({.order = 4,
                  .shape = TextCommand{
                      .markup = piece.markup, .style = style, .position = piece.center}});
    }
    // Links are in world units, as the play field submits them.
    for (std::size_t i = 0; i < links.size(); ++i) {
        Vec2 from = camera.ScreenToWorld(pieces[links[i].first].center);
        Vec2 to = camera.ScreenToWorld(pieces[links[i].second].center);
        // Four widths in turn, from 0.01 to 0.04 world units: link 5 has remainder 1 and gets
        // 0.02.
        float thickness = 0.01f + 0.03f * static_cast<float>(i % 4) / 3.0f;
        list.Add({.order = 1,
                  .space = Space::World,
                  .shape = LineCommand{from, to, thickness, {0x33, 0x33, 0x33, 0xB0}}});
    }
}

void BM_SoftwareRendererPlayFieldFrame(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(1080, 1920);
    if (!device) {
        state.SkipWithError("no headless renderer");
        return;
    }
    TextRenderer text(device->Renderer());
    Painter painter(*device, text);
    Camera2D camera(REFERENCE_CANVAS);
    painter.SetCamera(camera);
    RenderList list;

    const std::vector<Piece> pieces = MakePieces();
    // A fixed seed repeats the same links from run to run, so timings can be compared.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(pieces.size()) - 1);
    std::vector<std::pair<int, int>> links;
    // Draws again when both ends are the same piece, which would give a line of no length. The
    // same pair may still come up twice.
    while (links.size() < 200) {
        int a = pick(random);
        int b = pick(random);
        if (a != b) {
            links.emplace_back(a, b);
        }
    }

    auto drawFrame = [&] {
        device->BeginFrame({0xF6, 0xF4, 0xEF, 0xFF});
        SubmitFrame(list, text, camera, pieces, links);
        list.Draw(painter);
        device->Present();
    };
    // Must run before the count below is read, so that first-time work stays out of both the
    // timing and new_rasterisations.
    drawFrame();  // the first frame rasterises every text and emoji
    const std::size_t afterFirstFrame = text.Rasterisations();

    for (auto _ : state) {
        drawFrame();
    }
    // A rate counter is divided by the elapsed time, which is wall time here because of
    // UseRealTime.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["first_frame_rasterisations"] = static_cast<double>(afterFirstFrame);
    // The total over all timed frames, not a figure per frame.
    state.counters["new_rasterisations"] =
        static_cast<double>(text.Rasterisations() - afterFirstFrame);
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.counters["draw_calls"] = static_cast<double>(device->LastFrameDrawCalls());
}
BENCHMARK(BM_SoftwareRendererPlayFieldFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
