/*
 * Checks when a label scrolls inside its frame and where it is at chosen moments of a run. Make
 * builds a canvas, a frame and a stretched label, and leaves the frame inactive; the test
 * activates it and runs one frame before reading the layout. A text that fits stays centred, while
 * a wider one gets a left pivot and travels from the start position to minus its own width, then
 * begins again. Deactivating the frame stops the scrolling.
 */
#include "game/ui/common/scrolling_text_animation.h"

#include <gtest/gtest.h>

#include "common_view_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Varnel {
namespace {

class ScrollingTextTest : public testing::CommonViewFixture {
  protected:
    // A frame of `width` holding one label; shown after it is set up.
    ScrollingTextAnimation* Make(float width) {
        engine::GameObject* canvas = rt.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        frame = rt.CreateGameObject("Frame", canvas);
        frame->SetActive(false);
        frame->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {}, {width, 60});
        engine::GameObject* label = rt.CreateGameObject("Label", frame);
        label->AddComponent<engine::RectTransform>()->StretchToParent();
        text = label->AddComponent<engine::Text>();
        text->SetText("Philosopher's stone");
        text->fontSize = 36.0f;
        auto* marquee = frame->AddComponent<ScrollingTextAnimation>();
        marquee->SetTarget(text);
        marquee->SetStartPos(20.0f);
        return marquee;
    }
    engine::RectTransform* TextRect() const {
        return text->gameObject()->GetComponent<engine::RectTransform>();
    }

    engine::GameObject* frame = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(ScrollingTextTest, ATextExactlyAsWideAsItsFrameStaysCentred) {
    engine::Text probe;
    probe.SetText("Philosopher's stone");
    probe.fontSize = 36.0f;
    // The probe must have the same text and font size as the label in Make; only then is the frame
    // exactly as wide as the text, the boundary at which no scrolling is needed.
    ScrollingTextAnimation* marquee = Make(ScrollingTextAnimation::MeasureWidth(probe));
    frame->SetActive(true);
    rt.Frame(DT);
    EXPECT_FALSE(marquee->NeedPlayEffect());
    EXPECT_FALSE(marquee->IsScrolling());
    EXPECT_FLOAT_EQ(TextRect()->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(TextRect()->Pivot().x, 0.5f);
}

TEST_F(ScrollingTextTest, AWiderTextRunsFromTheStartLeftwardsOverAndOver) {
    ScrollingTextAnimation* marquee = Make(120.0f);
    frame->SetActive(true);
    rt.Frame(DT);  // arranged at the end of this frame
    ASSERT_TRUE(marquee->NeedPlayEffect());
    EXPECT_TRUE(marquee->IsScrolling());
    EXPECT_FLOAT_EQ(TextRect()->Pivot().x, 0.0f);
    EXPECT_FLOAT_EQ(TextRect()->AnchoredPosition().x, 20.0f);
    const float width = marquee->TextWidth();

    RunUntil(2.55);  // half a run after the tween's first step
    // A run goes from 20 to -width in about 5 s. For a width of 300 the halfway point would be 20
    // - 160 = -140.
    EXPECT_NEAR(TextRect()->AnchoredPosition().x, 20.0f + (-width - 20.0f) * 0.5f, 4.0f);
    RunUntil(5.15);  // a new run has begun
    // The end of a run lies at -width, so a positive position means the text has jumped back near
    // its start at 20.
    EXPECT_GT(TextRect()->AnchoredPosition().x, 0.0f);

    frame->SetActive(false);
    EXPECT_FALSE(marquee->IsScrolling());
}

}  // namespace
}  // namespace Varnel
