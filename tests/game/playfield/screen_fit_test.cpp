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
        EXPECT_LE(at.y, canvasHeight - 700.0f - AdLayout::BANNER_HEIGHT) << "above the panel";
        lowest = std::max(lowest, at.y);
    }
    EXPECT_GT(lowest, canvasHeight - 800.0f - AdLayout::BANNER_HEIGHT)
        << "down to just above the panel, which sits above the banner strip";
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFitTest,
                         ::testing::Values(Phone{"Reference", {1080.0f, 1920.0f}, 10.0f},
                                           Phone{"Tall", {1080.0f, 2400.0f}, 12.5f}),
                         [](const ::testing::TestParamInfo<Phone>& phone) {
                             return std::string(phone.param.name);
                         });

}  // namespace
}  // namespace Varnel::testing
