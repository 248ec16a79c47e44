// The play field keeps the interface's scale on every phone shape: a taller screen shows
// more field, never bigger pieces.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/playfield/playfield_fixture.h"
#include "game/playfield/playfield_look.h"
#include "services/ads/ad_layout.h"

namespace Varnel::testing {
namespace {

struct Phone {
    const char* name;
    engine::Vec2 canvas;
    float orthographicSize;
};

class ScreenFitTest : public PlayfieldFixture, public ::testing::WithParamInterface<Phone> {
  protected:
    void SetUp() override {
        camera = &Utilities::MainCamera();
        saved = *camera;
        camera->SetScreenSize(GetParam().canvas);
        PlayfieldFixture::SetUp();
    }
    void TearDown() override {
        PlayfieldFixture::TearDown();
        *camera = saved;
    }

    engine::Camera2D* camera = nullptr;
    engine::Camera2D saved;
};

TEST_P(ScreenFitTest, PiecesKeepTheirCanvasSizeWhateverTheScreenShape) {
    EXPECT_NEAR(camera->OrthographicSize(), GetParam().orthographicSize, 1e-3f);
    EXPECT_NEAR(camera->PixelsPerUnit(), PlayfieldLook::PIXELS_PER_UNIT, 1e-2f);

    ElementObject* piece = Spawn(pairs.first, {0.0f, 0.0f});
    Frame();
    const float top = Screen({0.0f, piece->LabelSize().y * 0.5f}).y;
    const float bottom = Screen({0.0f, -piece->LabelSize().y * 0.5f}).y;
    EXPECT_NEAR(bottom - top, PlayfieldLook::PIECE_HEIGHT_PX, 1.0f)
        << "a piece is as tall on screen as the interface draws it";
}

TEST_P(ScreenFitTest, NewPiecesUseTheWholeFieldBetweenTheTopBarAndThePanel) {
    const float canvasHeight = GetParam().canvas.y;
    float lowest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const engine::Vec2 at = Screen(controller->RandomPosInsideBounds());
        EXPECT_GE(at.y, 380.0f) << "below the top bar";
        EXPECT_LE(at.y, canvasHeight - 700.0f - services::AdLayout::BANNER_HEIGHT)
            << "above the panel";
        lowest = std::max(lowest, at.y);
    }
    EXPECT_GT(lowest, canvasHeight - 800.0f - services::AdLayout::BANNER_HEIGHT)
        << "down to just above the panel, which sits above the banner strip";
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFitTest,
                         ::testing::Values(Phone{"Reference", {1080.0f, 1920.0f}, 10.0f},
                                           Phone{"Tall", {1080.0f, 2400.0f}, 12.5f}),
                         [](const ::testing::TestParamInfo<Phone>& phone) {
                             return std::string(phone.param.name);
                         });

// A window resized while pieces lie on the field: once the screen has laid its panel out
// again, every piece is back in sight, above the panel (not behind it or the banner strip
// under it) and inside the screen's edges.
class ResizedFieldTest : public PlayfieldFixture {
  protected:
    void SetUp() override {
        camera = &Utilities::MainCamera();
        saved = *camera;
        PlayfieldFixture::SetUp();
    }
    void TearDown() override {
        PlayfieldFixture::TearDown();
        *camera = saved;
    }
    // The panel docked above the banner strip, as the mode screens lay it out.
    static engine::Rect PanelOn(engine::Vec2 canvas) {
        return {16.0f, canvas.y - services::AdLayout::BANNER_HEIGHT - 600.0f, canvas.x - 32.0f,
                600.0f};
    }
    void Resize(engine::Vec2 canvas) {
        camera->SetScreenSize(canvas);
        Frame();  // the camera adapts; the screen lays out in its own time
        controller->SetPanelScreenRect(PanelOn(canvas));
    }

    engine::Camera2D* camera = nullptr;
    engine::Camera2D saved;
};

TEST_F(ResizedFieldTest, PiecesComeBackIntoSightAfterTheWindowChangesShape) {
    struct Case {
        const char* what;
        engine::Vec2 before;
        engine::Vec2 after;
    };
    const Case cases[] = {
        {"tall, then back", {1080.0f, 3840.0f}, {1080.0f, 1920.0f}},
        {"wide, then back", {2468.0f, 1920.0f}, {1080.0f, 1920.0f}},
        {"tall, then wide", {1080.0f, 3840.0f}, {2468.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        Resize(c.before);
        // Low on the field just above the panel, and over at the right edge.
        const engine::Rect panel = PanelOn(c.before);
        const engine::Vec2 spots[] = {{200.0f, panel.y - 80.0f},
                                      {c.before.x - 300.0f, panel.y - 90.0f},
                                      {c.before.x - 300.0f, 500.0f}};
        const std::string ids[] = {pairs.first, pairs.second, pairs.failFirst};
        for (size_t i = 0; i < std::size(spots); ++i) {
            Spawn(ids[i], Utilities::ScreenToWorld(spots[i]));
        }
        Resize(c.after);
        Seconds(1.0);
        const engine::Rect field = controller->FieldScreenRect();
        const engine::Rect newPanel = PanelOn(c.after);
        for (ElementObject* piece : controller->Pieces()) {
            const engine::Rect label = GameModeController::LabelScreenRect(*piece);
            EXPECT_TRUE(label.x >= field.x - 0.5f && label.Right() <= field.Right() + 0.5f &&
                        label.y >= field.y - 0.5f && label.Bottom() <= newPanel.y + 0.5f)
                << c.what << ": " << piece->Id() << " at " << label.x << "," << label.y;
        }
        controller->ClearAll();
    }
}

}  // namespace
}  // namespace Varnel::testing
