// Draws the endless screen over the play field to <build>/gallery/endless/<size>/ for
// people to look at: pieces with their links, a search in progress, the new-element
// bubble, the tap tutorial.
#include <filesystem>

#include "endless_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/headless_target.h"
#include "engine/ui/text_metrics.h"
#include "game/ui/endless/new_element_bubble.h"

namespace Varnel::testing {
namespace {

// One phone to draw: the folder its pictures go to and the canvas size, which sets the target, the
// camera and the layout alike.
struct Screen {
    const char* folder;
    engine::Vec2 canvas;
};

class EndlessGallery : public EndlessFixture, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        const engine::Vec2 canvas = GetParam().canvas;
        target = std::make_unique<engine::testing::HeadlessTarget>(
            static_cast<int>(canvas.x), static_cast<int>(canvas.y), canvas);
        ASSERT_NE(target->device, nullptr);
        // In use before the base builds the screen, so text is laid out with the same measurements
        // it is drawn with.
        engine::TextMetrics::Use(&target->text);
        // The world camera draws into a canvas of this phone's shape; the play field's
        // screen fit sizes it.
        camera = &Utilities::MainCamera();
        // The camera is shared and outlives the test, so its state is copied here and put back in
        // TearDown.
        savedCamera = *camera;
        camera->SetScreenSize(canvas);
        EndlessFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Following the app's screen is switched off first, so that the size set next stays.
        views->FollowAppScreen(false);
        views->SetCanvasSize(canvas);
        rt.SetRenderList(&target->list);
        Frame();
    }
    void TearDown() override {
        EndlessFixture::TearDown();
        // The runtime and the text metrics hold pointers into the target, so both let go before
        // the fixture destroys it.
        rt.SetRenderList(nullptr);
        engine::TextMetrics::Use(nullptr);
        *camera = savedCamera;
    }

    // Empties the draw list first, so the picture holds a single frame. The painter gets the
    // camera after that frame has run, and so sees its latest state.
    void Shot(const std::string& name) {
        target->list.Clear();
        Frame();
        target->painter.SetCamera(*camera);
        const std::filesystem::path folder =
            std::filesystem::path(ELEMIX_BINARY_DIR) / "gallery" / "endless" / GetParam().folder;
        ASSERT_TRUE(engine::Paths::EnsureDir(folder));
        target->DrawFrame();
        EXPECT_TRUE(target->device->SavePng(folder / (name + ".png"))) << name;
    }

    // A dozen discovered elements, some dropped on the field near each other.
    void PlayABit() {
        size_t unlocked = 0;
        for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
            // Tiers 1 to 3 only, and no more than 24. The unlock comes last in the condition, so
            // it is tried just for wanted elements, and a refused one is not counted.
            if (unlocked < 24 && info.tier > 0 && info.tier < 4 &&
                user->UnlockNewElement(id, false)) {
                ++unlocked;
            }
        }
        const auto& ids = panel->Datas();
        const engine::Vec2 spots[] = {{-3.5f, 6.0f}, {-2.2f, 4.8f},  {0.6f, 6.4f},  {2.2f, 5.0f},
                                      {-3.8f, 2.6f}, {-1.0f, 3.0f},  {1.5f, 2.2f},  {-2.6f, 0.4f},
                                      {0.4f, 0.0f},  {-3.6f, -1.6f}, {1.8f, -1.2f}, {-0.8f, -2.4f}};
        for (size_t i = 0; i < std::size(spots); ++i) {
            // Strides of five pick from all over the list: 0, 5, 10 and so on. The remainder wraps
            // the index round at the end, so the list may be shorter than the stride needs but not
            // empty.
            Spawn(ids[(i * 5) % ids.size()], spots[i]);
        }
        Seconds(1.5);
    }

    std::unique_ptr<engine::testing::HeadlessTarget> target;
    engine::Camera2D* camera = nullptr;
    engine::Camera2D savedCamera;
};

TEST_P(EndlessGallery, PiecesSearchBubbleAndTutorial) {
    PlayABit();
    Shot("endless_pieces");

    // Raised by hand to save waiting for a real offer. The matching end event below clears the
    // bubble from the later pictures.
    GameManager::OnStartShowNewElement.Invoke();
    Seconds(1.6);
    ASSERT_TRUE(menu->Bubble()->IsFlying());
    Shot("endless_bubble");
    GameManager::OnEndShowNewElement.Invoke();

    Tap("Search");
    Frame([](engine::Input& in) { in.FeedText("wa"); });
    Seconds(0.3);
    Shot("endless_search");
    TapAt({540.0f, 600.0f});

    // The tutorial is chosen when the screen opens, so the index is set first and the screen then
    // closed and opened again.
    user->SetTutorialIndex(2);
    views->Close(menu);
    Frame();
    views->Open(EndlessMenu::IDENTIFIER);
    Seconds(0.3);
    Shot("endless_tap_tutorial");
}

INSTANTIATE_TEST_SUITE_P(Phones, EndlessGallery,
                         ::testing::Values(Screen{"1080x1920", {1080.0f, 1920.0f}},
                                           Screen{"1080x2400", {1080.0f, 2400.0f}}),
                         [](const auto& param) {
                             // Drops the first five characters, so "1080x1920" gives a test named
                             // "1920".
                             return std::string(param.param.folder).substr(5);
                         });

}  // namespace
}  // namespace Varnel::testing
